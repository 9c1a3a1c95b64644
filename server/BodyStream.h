// Write bodies taken apart as they are parsed, without building their value, so that a write
// costs little more than its text: one pass checks the body as the store requires, counts its
// leaves and writes the reply's copy of the value; a second, inside the write, hands the leaves
// to the store one by one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Tree.h"

namespace topten::server {

// How a body changes the tree: a PUT or POST replaces the node with the value; a PATCH replaces
// each child the value's members name.
enum class WriteShape { Replace, Members };

// What a body holds, found without building it.
struct BodySurvey {
    bool parsed = false;                      // the text is exactly one JSON value
    DocumentCheck check = DocumentCheck::Ok;  // the first fault, in the order of the text
    std::size_t leaves = 0;                   // scalars but null, a repeated key's included
    bool object = false;                      // the value is an object
    bool adds = false;                        // the write stores something rather than only null
    bool mayRepeat = false;  // with an echo: a key may come twice in one object, so the echo
                             // holds more than is stored
};

// Where a body's leaves go: the store's write transaction, whose BeginNode clears a node for the
// leaves below it that follow.
class LeafSink {
  public:
    virtual ~LeafSink() = default;
    virtual void BeginNode(const std::string& path) = 0;
    virtual void AddLeaf(std::string_view path, std::string_view valueText) = 0;
};

// `depth` is the number of keys in the path of the node the body is written to. When `echo` is
// given it receives the value's JSON text as the serialiser writes it (indented by 2 when
// `pretty`), members in the order of the body.
BodySurvey SurveyBody(std::string_view body, std::size_t depth, WriteShape shape,
                      std::string* echo = nullptr, bool pretty = false);

// Writes a body that SurveyBody found parsed and sound to the node at `path`, as Put would: the
// later of two equal keys wins.
void StreamBody(std::string_view body, const std::string& path, WriteShape shape, LeafSink& sink);

// JSON text indented by 2 as the serialiser writes it, members in the order of the text, so that
// an indented reply needs no value built.
std::string Indented(std::string_view json);

}  // namespace topten::server
