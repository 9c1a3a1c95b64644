// The database's methods, query options and conditional writes, as an admin tool sees them.
#include <gtest/gtest.h>

#include "ServerHarness.h"

namespace topten::server::test {
namespace {

class DatabaseTest : public testing::Test {
  protected:
    TempDirectory dir;
    ServerProcess server{dir.Path()};
    Api api{server.Url()};
    std::string admin = server.AdminSecret();

    void SetUp() override {
        ASSERT_TRUE(server.Started());
        ASSERT_FALSE(admin.empty());
    }

    Json Read(const std::string& path) { return api.Get(At(path, admin)).json; }
    Reply Send(const std::string& method, const std::string& path, const std::string& body,
               const std::string& query = "", const httplib::Headers& headers = {}) {
        return api.Send(method, At(path, admin, query), body, headers);
    }
};

TEST_F(DatabaseTest, PutStoresWhatGetReturns) {
    const struct {
        const char* body;
        const char* readBack;
    } cases[] = {
        {R"({"s":"Größe ✓","t":true,"f":false,"n":{"deep":{"er":1}}})",
         R"({"f":false,"n":{"deep":{"er":1}},"s":"Größe ✓","t":true})"},
        {R"([1,2,3])", R"([1,2,3])"},
        {R"({"0":"a","1":"b"})", R"(["a","b"])"},
        {R"({"0":"a","2":"c"})", R"({"0":"a","2":"c"})"},
        {R"({"1":"a"})", R"({"1":"a"})"},
        {R"({"00":"a"})", R"({"00":"a"})"},
        {R"([[1,[2]],{"x":[]}])", R"([[1,[2]]])"},
        {R"({"big":9007199254740993,"neg":-5,"u":18446744073709551615})",
         R"({"big":9007199254740993,"neg":-5,"u":18446744073709551615})"},
        {R"({"half":1.5,"tenth":0.1,"huge":1e300,"whole":2.0})",
         R"({"half":1.5,"huge":1e+300,"tenth":0.1,"whole":2.0})"},
        {R"({"empty":{},"b":1})", R"({"b":1})"},
        {R"("just text")", R"("just text")"},
        {R"(42)", R"(42)"},
        {R"({})", R"(null)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const auto put = Send("PUT", "Scratch/value", c.body);
        ASSERT_EQ(put.status, 200) << put.body;
        EXPECT_EQ(put.json, Json::parse(c.body));
        EXPECT_EQ(api.Get(At("Scratch/value", admin)).body, c.readBack);
    }
}

TEST_F(DatabaseTest, PathsAddressNodesLikeTheGameWritesThem) {
    ASSERT_EQ(Send("PUT", "Scratch/a", R"({"b":1})").status, 200);
    for (const auto* target : {"/Scratch/a/.json", "/Scratch//a.json", "/Scratch/%61.json"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(api.Get(std::string(target) + "?auth=" + admin).json, Json({{"b", 1}}));
    }
    EXPECT_EQ(Read("Scratch/missing/child").dump(), "null");
    EXPECT_EQ(api.Get(At("Scratch/missing", admin)).status, 200);
    EXPECT_EQ(Read("Scratch"), Json::parse(R"({"a":{"b":1}})"));
    EXPECT_EQ(Read("")["Scratch"], Json::parse(R"({"a":{"b":1}})"));
    EXPECT_EQ(api.Get("/Scratch?auth=" + admin).status, 404);
}

TEST_F(DatabaseTest, WritesReplaceMergeAddAndRemove) {
    ASSERT_EQ(Send("PUT", "Scratch", R"({"a":1,"b":{"c":2,"k":0},"s":"x"})").status, 200);
    const auto patch = Send("PATCH", "Scratch", R"({"b":{"d":3},"e":4,"s":null})");
    ASSERT_EQ(patch.status, 200) << patch.body;
    EXPECT_EQ(patch.json, Json::parse(R"({"b":{"d":3},"e":4,"s":null})"));
    EXPECT_EQ(Read("Scratch"), Json::parse(R"({"a":1,"b":{"d":3},"e":4})"));
    EXPECT_EQ(Send("PATCH", "Scratch", "[1]").status, 400);

    // A scalar on the way gives way to the object holding the new child, and back.
    ASSERT_EQ(Send("PUT", "Scratch/a/deeper", "true").status, 200);
    EXPECT_EQ(Read("Scratch/a"), Json::parse(R"({"deeper":true})"));
    ASSERT_EQ(Send("PUT", "Scratch/a", "7").status, 200);
    EXPECT_EQ(Read("Scratch/a/deeper").dump(), "null");

    ASSERT_EQ(Send("PUT", "Scratch/e", "null").status, 200);
    EXPECT_FALSE(Read("Scratch").contains("e"));
    const auto removed = Send("DELETE", "Scratch/b", "");
    EXPECT_EQ(removed.status, 200);
    EXPECT_EQ(removed.body, "null");
    EXPECT_EQ(Read("Scratch"), Json::parse(R"({"a":7})"));
    // Deleting below a scalar leaves the scalar alone.
    EXPECT_EQ(Send("DELETE", "Scratch/a/nothing", "").status, 200);
    EXPECT_EQ(Read("Scratch/a"), 7);
}

TEST_F(DatabaseTest, TheLaterOfTwoEqualKeysWins) {
    const struct {
        const char* method;
        const char* body;
        const char* after;
    } cases[] = {
        {"PUT", R"({"a":{"x":1},"a":{"y":2}})", R"({"a":{"y":2}})"},
        {"PUT", R"({"a":{"x":1},"a":2})", R"({"a":2})"},
        {"PUT", R"({"a":1,"a":{"x":[1]}})", R"({"a":{"x":[1]}})"},
        {"PUT", R"({"a":[1,2,3],"a":[4]})", R"({"a":[4]})"},
        {"PUT", R"({"o":{"a":1,"b":2,"a":null}})", R"({"o":{"b":2}})"},
        {"PATCH", R"({"o":{"a":1},"p":1,"o":{"b":2},"p":null})", R"({"o":{"b":2}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        ASSERT_EQ(Send("PUT", "Scratch", "{}").status, 200);
        ASSERT_EQ(Send(c.method, "Scratch", c.body).status, 200);
        EXPECT_EQ(Read("Scratch"), Json::parse(c.after));
    }
}

TEST_F(DatabaseTest, ARefusedWriteChangesNothing) {
    ASSERT_EQ(Send("PUT", "Scratch", R"({"kept":1})").status, 200);
    std::string leaves;
    for (int i = 0; i < 5000; ++i) {
        leaves += "\"k" + std::to_string(i) + "\":{\"v\":" + std::to_string(i) + "},";
    }
    for (const auto& tail : {R"("bad.key":1})", R"("deep":{"x":})", R"("k0":1}})"}) {
        SCOPED_TRACE(tail);
        for (const auto* method : {"PUT", "PATCH", "POST"}) {
            EXPECT_EQ(Send(method, "Scratch", "{" + leaves + tail).status, 400);
            EXPECT_EQ(Read("Scratch"), Json({{"kept", 1}}));
        }
    }
}

TEST_F(DatabaseTest, PostAddsChildrenUnderTimeOrderedKeys) {
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i) {
        const auto reply = Send("POST", "Scratch/log", Json{{"i", i}}.dump());
        ASSERT_EQ(reply.status, 200) << reply.body;
        ASSERT_TRUE(reply.json["name"].is_string()) << reply.body;
        names.push_back(reply.json["name"]);
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    const auto log = Read("Scratch/log");
    ASSERT_EQ(log.size(), names.size());
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(log[names[static_cast<std::size_t>(i)]]["i"], i);
    }
}

TEST_F(DatabaseTest, PrintAndShallowShapeTheReply) {
    ASSERT_EQ(Send("PUT", "Scratch", R"({"n":1,"o":{"x":1},"list":[1]})").status, 200);
    const auto pretty = Send("GET", "Scratch/o", "", "&print=pretty");
    EXPECT_EQ(pretty.body, "{\n  \"x\": 1\n}");
    EXPECT_EQ(Send("GET", "Scratch", "", "&shallow=true").json,
              Json::parse(R"({"list":true,"n":1,"o":true})"));
    EXPECT_EQ(Send("GET", "Scratch/n", "", "&shallow=true").json, 1);
    EXPECT_EQ(Send("GET", "Scratch", "", "&print=loud").status, 400);
    const auto* echoed = R"({"a":[1,{},[]],"b":{"c":null,"d":"\u00e9\n"},"e":{}})";
    EXPECT_EQ(Send("PUT", "Scratch/q", echoed, "&print=pretty").body, Json::parse(echoed).dump(2));

    const struct {
        const char* method;
        const char* path;
        const char* body;
        const char* after;
    } silent[] = {
        {"GET", "Scratch/n", "", "1"},
        {"PUT", "Scratch/n", "2", "2"},
        {"PATCH", "Scratch", R"({"n":3})", "3"},
        {"DELETE", "Scratch/n", "", "null"},
    };
    for (const auto& c : silent) {
        SCOPED_TRACE(c.method);
        const auto reply = Send(c.method, c.path, c.body, "&print=silent");
        EXPECT_EQ(reply.status, 204);
        EXPECT_EQ(reply.body, "");
        EXPECT_EQ(Read("Scratch/n").dump(), c.after);
    }
    EXPECT_EQ(Send("POST", "Scratch/p", "1", "&print=silent").status, 204);
    EXPECT_EQ(Read("Scratch/p").size(), 1u);
}

TEST_F(DatabaseTest, EtagsMakePutAndDeleteConditional) {
    const httplib::Headers wantTag = {{"X-Firebase-ETag", "true"}};
    EXPECT_EQ(Send("GET", "Scratch/c", "", "", wantTag).Header("ETag"), "null_etag");
    EXPECT_EQ(Send("GET", "Scratch/c", "").Header("ETag"), "");

    auto ifMatch = [](const std::string& tag) {
        return httplib::Headers{{"X-Firebase-ETag", "true"}, {"if-match", tag}};
    };
    const auto created = Send("PUT", "Scratch/c", R"({"v":1})", "", ifMatch("null_etag"));
    ASSERT_EQ(created.status, 200) << created.body;
    const auto tag = created.Header("ETag");
    EXPECT_EQ(Send("GET", "Scratch/c", "", "", wantTag).Header("ETag"), tag);

    const auto stale = Send("PUT", "Scratch/c", R"({"v":2})", "", ifMatch("null_etag"));
    EXPECT_EQ(stale.status, 412);
    EXPECT_EQ(stale.json, Json::parse(R"({"v":1})"));
    EXPECT_EQ(stale.Header("ETag"), tag);
    EXPECT_EQ(Read("Scratch/c/v"), 1);

    const auto updated = Send("PUT", "Scratch/c", R"({"v":2})", "", ifMatch(tag));
    ASSERT_EQ(updated.status, 200);
    EXPECT_NE(updated.Header("ETag"), tag);
    EXPECT_EQ(Send("DELETE", "Scratch/c", "", "", ifMatch(tag)).status, 412);
    EXPECT_EQ(Read("Scratch/c/v"), 2);
    EXPECT_EQ(Send("DELETE", "Scratch/c", "", "", ifMatch(updated.Header("ETag"))).status, 200);
    EXPECT_EQ(Read("Scratch/c").dump(), "null");

    EXPECT_EQ(Send("PATCH", "Scratch", R"({"c":1})", "", ifMatch("null_etag")).status, 400);
    EXPECT_EQ(Send("POST", "Scratch", "1", "", ifMatch("null_etag")).status, 400);
    EXPECT_EQ(Read("Scratch").dump(), "null");
}

}  // namespace
}  // namespace topten::server::test
