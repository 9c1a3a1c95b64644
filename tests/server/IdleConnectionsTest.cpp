// The queue of idle kept-alive connections: the one that has waited longest goes first, in total
// or among one address's, and a connection that waits no more is never closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IdleConnections.h"

namespace topten::server {
namespace {

TEST(IdleConnectionsTest, TheConnectionIdleLongestIsClosedFirst) {
    IdleConnections idle;
    std::vector<std::string> closed;
    const std::vector<std::string> clients = {"a", "b", "a", "c"};
    std::vector<IdleConnections::Place> places(clients.size());
    for (std::size_t i = 0; i < clients.size(); ++i) {
        idle.Add(places[i], clients[i], [&closed, i] { closed.push_back(std::to_string(i)); });
    }
    idle.Remove(places[1]);                                                       // busy again
    idle.Add(places[0], clients[0], [&closed] { closed.push_back("0 again"); });  // waits anew
    const std::string c = "c";
    EXPECT_TRUE(idle.CloseLongestIdle(&c));
    EXPECT_TRUE(idle.CloseLongestIdle());
    EXPECT_TRUE(idle.CloseLongestIdle());
    EXPECT_FALSE(idle.CloseLongestIdle());
    EXPECT_EQ(closed, (std::vector<std::string>{"3", "2", "0 again"}));
    for (const auto& place : places) {
        EXPECT_FALSE(place);
    }
}

}  // namespace
}  // namespace topten::server
