// What the admin tools share when they talk to the database: a client for the database root, the
// "auth" query that carries the admin secret, reading children of the JSON tree as the database
// returns them, and failure texts that never hold the query (and so never the secret).
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

#include "reset/DatabaseUrl.h"

namespace topten::content {

// A client for one admin run: time-outs, certificate checks for https, paths sent as built.
httplib::Client AdminClient(const DatabaseUrl& database);

// ".json?auth=SECRET", the secret percent-encoded.
std::string AdminQuery(const std::string& adminSecret);

// A child by index of a node that the database returns as an array (dense keys) or as an object.
const nlohmann::json* ChildAt(const nlohmann::json* node, std::size_t index);
const nlohmann::json* Member(const nlohmann::json* node, const char* key);

bool Succeeded(const httplib::Result& result);
// "NODE: HTTP 401 Permission denied", or the transport's error, shortened.
std::string DescribeFailure(const std::string& node, const httplib::Result& result);

}  // namespace topten::content
