// Access rules and input limits: who may read and write what, and which requests are refused
// with nothing stored.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "ServerHarness.h"

namespace topten::server::test {
namespace {

// Paths are written without the leading slash and the ".json" ending that a request's target has.
// The tests count on the seed holding this level with both of its counters at 0.
constexpr const char* kLevel = "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/0";
constexpr const char* kRatings =
    "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/0/Ratings";

// The result always differs from the token and keeps its length: an A becomes a B, anything else
// an A. The very last character would be a poor choice, as in base64url it can carry bits that
// decoding drops, and the changed token could then stand for the same bytes. The token must have
// at least three characters.
std::string Alter(std::string token) {
    auto& c = token[token.size() - 3];
    c = c == 'A' ? 'B' : 'A';
    return token;
}

// Builds from the inside out: 0 gives 1, and 2 gives {"k":{"k":1}}. The tests use it on both sides
// of the depth limit: below UserData and the record's key, 30 levels make a path of 32 keys and
// are stored, 31 make 33 and are refused.
std::string Nested(int levels) {
    std::string text = "1";
    for (int i = 0; i < levels; ++i) {
        text = "{\"k\":" + text + "}";
    }
    return text;
}

// Each test gets its own directory and server, so no test sees another's writes. The order of the
// members matters: the server needs the directory and is gone before it, and the client and the
// admin's secret need the server.
class AccessTest : public testing::Test {
  protected:
    // Small, so that a body over the limit is quick to build and send. The server is given the
    // same number on its command line.
    static constexpr std::size_t kMaxBody = 4096;
    TempDirectory dir;
    ServerProcess server{
        dir.Path(),
        {"--seed", Fixture("seed").string(), "--max-body-bytes", std::to_string(kMaxBody)}};
    Api api{server.Url()};
    std::string admin = server.AdminSecret();
    std::string alice;
    std::string bob;

    void SetUp() override {
        ASSERT_TRUE(server.Started());
        alice = api.SignUp();
        bob = api.SignUp();
        ASSERT_FALSE(alice.empty());
        // Alice starts with a record of 5 coins and Bob with none, so the tests can try both a
        // change to a stored record and the making of a new one.
        ASSERT_EQ(
            api.Put(At("UserData/Android_alice", alice), OwnedBy({{"coins", 5}}, alice)).status,
            200);
    }

    // The whole tree as the admin reads it, as text: two equal results mean that nothing was
    // added, changed or removed anywhere.
    std::string Everything() { return api.Get(At("", admin)).body; }
};

TEST_F(AccessTest, PlayersReadContentAndTheirOwnRecordOnly) {
    // The empty path is the root, and an empty token stands for a request without one. Bob may
    // read Android_nobody because no such record is stored, so it names no other owner;
    // Android_alice names Alice and is closed to him, down to its children.
    const struct {
        std::string who;
        std::string path;
        int status;
    } cases[] = {
        {"", "LanguageManager", 401},
        {alice, "LanguageManager", 200},
        {alice, "GameQuestionsData/EnglishLanguageData/", 200},
        {alice, "GameQuestionsData", 200},
        {alice, "UserData/Android_alice", 200},
        {alice, "UserData/Android_alice/coins", 200},
        {bob, "UserData/Android_alice", 401},
        {bob, "UserData/Android_alice/coins", 401},
        {bob, "UserData/Android_nobody", 200},
        {alice, "UserData", 401},
        {alice, "", 401},
        {alice, "Elsewhere", 401},
        {Alter(alice), "LanguageManager", 401},
        {"not.a.token", "LanguageManager", 401},
        {admin, "UserData", 200},
    };
    for (const auto& c : cases) {
        // The start of the token is enough to tell the cases apart, and substr(0, 12) also works
        // on the empty one.
        SCOPED_TRACE(c.who.substr(0, 12) + " " + c.path);
        const auto reply = api.Get(At(c.path, c.who));
        EXPECT_EQ(reply.status, c.status);
        if (c.status == 401) {
            EXPECT_TRUE(reply.json.contains("error")) << reply.body;
        }
    }
    // A token that can't be verified has its own message, different from the one for a token that
    // was good but has expired.
    EXPECT_EQ(api.Get(At("LanguageManager", Alter(alice))).json["error"],
              "Could not parse auth token.");
}

// Two kinds of refusal: 401 when the token or the rules forbid the write, 400 when the key or the
// body is malformed or too large. Form is judged first: the bad bodies for Android_bob name no
// owner either, which alone would be 401, and yet they are answered with 400.
TEST_F(AccessTest, RefusedWritesStoreNothing) {
    // One over the limit: a key of 768 characters is stored in the test of allowed writes.
    const std::string longKey(769, 'k');
    // A valid JSON string of 4098 bytes, the limit plus its two quotes, so size is the only thing
    // wrong with it.
    const std::string oversized = std::string("\"").append(kMaxBody, 'x').append("\"");
    // A proper vote in itself, so the rows that use it are refused for their place alone: a level
    // without ratings, or no level at all.
    const Json vote = {{"positiveRating", 1}, {"negativeRating", 0}};
    // Rows about characters in keys spell out the whole target, so that each escape is sent just
    // as it stands here. The rows on votes start from counters at 0 and 0, where a single step up
    // of a single counter is the only change open to a player.
    const struct {
        std::string name;
        std::string method;
        std::string target;
        std::string body;
        int status;
    } cases[] = {
        {"no token", "PUT", At("UserData/Android_new", ""), "{\"coins\":1}", 401},
        {"forged token", "PUT", At("UserData/Android_new", Alter(alice)), "1", 401},
        {"other's record", "PUT", At("UserData/Android_alice", bob), "{\"coins\":99}", 401},
        {"other's child", "PUT", At("UserData/Android_alice/coins", bob), "99", 401},
        {"other's patch", "PATCH", At("UserData/Android_alice", bob), "{\"coins\":99}", 401},
        {"other's delete", "DELETE", At("UserData/Android_alice", bob), "", 401},
        {"other's post", "POST", At("UserData/Android_alice", bob), "1", 401},
        {"player record list", "PUT", At("UserData", alice), "{\"Android_x\":1}", 401},
        // A record names its writer as owner, and a stored record keeps the owner it names.
        {"record naming no owner", "PUT", At("UserData/Android_alice", alice), "{\"coins\":6}",
         401},
        {"record naming another", "PUT", At("UserData/Android_alice", alice),
         OwnedBy({{"coins", 6}}, bob).dump(), 401},
        {"other's record naming itself", "PUT", At("UserData/Android_alice", bob),
         OwnedBy({{"coins", 6}}, bob).dump(), 401},
        {"new record naming another", "PUT", At("UserData/Android_new", bob),
         OwnedBy({{"coins", 6}}, alice).dump(), 401},
        {"owner changed", "PUT", At("UserData/Android_alice/ownerUid", alice),
         Json(UidOf(bob)).dump(), 401},
        {"owner patched", "PATCH", At("UserData/Android_alice", alice),
         Json{{"ownerUid", UidOf(bob)}}.dump(), 401},
        {"owner made a tree", "PUT", At("UserData/Android_alice/ownerUid/x", alice), "1", 401},
        {"own deletion", "DELETE", At("UserData/Android_alice", alice), "", 401},
        {"child of a record naming no owner", "PUT", At("UserData/Android_new/coins", bob), "1",
         401},
        {"question text", "PUT", At(std::string(kLevel) + "/Question", alice), "\"x\"", 401},
        {"language list", "PUT", At("LanguageManager", alice), "{}", 401},
        {"elsewhere", "PUT", At("Elsewhere", alice), "1", 401},
        {"root", "DELETE", At("", alice), "", 401},
        {"dot key", "PUT", "/UserData/Android_a.b.json?auth=" + alice, "1", 400},
        {"dollar key", "PUT", "/UserData/Android_a$b.json?auth=" + alice, "1", 400},
        {"hash key", "PUT", "/UserData/Android_a%23b.json?auth=" + alice, "1", 400},
        {"bracket key", "PUT", "/UserData/Android_a%5Bb%5D.json?auth=" + alice, "1", 400},
        {"control key", "PUT", "/UserData/Android_a%01b.json?auth=" + alice, "1", 400},
        {"delete char key", "PUT", "/UserData/Android_a%7Fb.json?auth=" + alice, "1", 400},
        {"encoded slash", "PUT", "/UserData/Android_alice%2Fcoins.json?auth=" + bob, "1", 400},
        {"traversal", "PUT", "/UserData/Android_bob/..%2F..%2FLanguageManager.json?auth=" + bob,
         "1", 400},
        {"dot segment", "PUT", "/UserData/Android_bob/../../LanguageManager.json?auth=" + bob, "1",
         400},
        {"bad escape", "PUT", "/UserData/Android_bob%zz.json?auth=" + bob, "1", 400},
        {"invalid utf-8", "PUT", "/UserData/Android_%C3%28.json?auth=" + bob, "1", 400},
        {"long key", "PUT", At("UserData/" + longKey, bob), "1", 400},
        {"bad key in body", "PUT", At("UserData/Android_bob", bob), "{\"a.b\":1}", 400},
        {"empty key in body", "PUT", At("UserData/Android_bob", bob), "{\"\":1}", 400},
        {"long key in body", "PUT", At("UserData/Android_bob", bob), Json{{longKey, 1}}.dump(),
         400},
        {"deep tree", "PUT", At("UserData/Android_bob", bob), Nested(31), 400},
        {"deep array", "PUT", At("UserData/Android_bob", bob),
         std::string(40, '[') + std::string(40, ']'), 400},
        {"not json", "PUT", At("UserData/Android_bob", bob), "{coins:1}", 400},
        {"oversized", "PUT", At("UserData/Android_bob", bob), oversized, 400},
        {"vote of two", "PUT", At(kRatings, bob), R"({"positiveRating":2,"negativeRating":0})",
         401},
        {"two votes", "PUT", At(kRatings, bob), R"({"positiveRating":1,"negativeRating":1})", 401},
        {"vote taken back", "PUT", At(kRatings, bob), R"({"positiveRating":-1,"negativeRating":1})",
         401},
        {"no change", "PUT", At(kRatings, bob), R"({"positiveRating":0,"negativeRating":0})", 401},
        {"float vote", "PUT", At(kRatings, bob), R"({"positiveRating":1.0,"negativeRating":0})",
         401},
        {"text vote", "PUT", At(kRatings, bob), R"({"positiveRating":"1","negativeRating":0})",
         401},
        {"extra member", "PUT", At(kRatings, bob),
         R"({"positiveRating":1,"negativeRating":0,"x":1})", 401},
        // A part of the counters is judged by the counters it leaves.
        {"counter alone two up", "PUT", At(std::string(kRatings) + "/positiveRating", bob), "2",
         401},
        {"patched counter two up", "PATCH", At(kRatings, bob), R"({"positiveRating":2})", 401},
        {"counter removed", "DELETE", At(std::string(kRatings) + "/negativeRating", bob), "", 401},
        {"deleted ratings", "DELETE", At(kRatings, bob), "", 401},
        {"level without ratings", "PUT",
         At("GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/7/Ratings", bob),
         vote.dump(), 401},
        {"ratings elsewhere", "PUT", At("GameQuestionsData/EnglishLanguageData/Ratings", bob),
         vote.dump(), 401},
    };
    // Taken once, before the first case. If a refused write does get stored, its own case and
    // those after it fail, so the first name reported is the one to look at.
    const auto before = Everything();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = api.Send(c.method, c.target, c.body);
        EXPECT_EQ(reply.status, c.status) << reply.body;
        EXPECT_TRUE(reply.json.is_object() && reply.json.contains("error")) << reply.body;
        EXPECT_EQ(Everything(), before);
    }
}

TEST_F(AccessTest, AllowedWritesFollowTheRules) {
    // Takes the totals to be stored, not the step: a vote is a write of both counters with one of
    // them raised by one.
    const auto next = [](int likes, int dislikes) {
        return Json{{"positiveRating", likes}, {"negativeRating", dislikes}};
    };
    // Each vote is judged against what the one before it left: 0/0 becomes 1/0 through Bob and 1/1
    // through Alice. Sending 1/1 again changes nothing and is refused, so these lines can't change
    // places.
    EXPECT_EQ(api.Put(At(kRatings, bob), next(1, 0)).status, 200);
    EXPECT_EQ(api.Put(At(kRatings, alice), next(1, 1)).status, 200);
    EXPECT_EQ(api.Put(At(kRatings, alice), next(1, 1)).status, 401);
    EXPECT_EQ(api.Get(At(kRatings, bob)).json, next(1, 1));
    // Admins reset or set counters freely.
    EXPECT_EQ(api.Put(At(kRatings, admin), next(40, 2)).status, 200);
    // From 40/2 down to 0/0, a change no player could make.
    EXPECT_EQ(api.Put(At(kRatings, admin), next(0, 0)).status, 200);

    // A player owns the record that names it, and its children; not its deletion, which would
    // leave the node naming no owner.
    EXPECT_EQ(api.Put(At("UserData/Android_bob", bob), OwnedBy({{"coins", 1}}, bob)).status, 200);
    // A patch leaves the other members alone, so the record still names Bob. The same body sent
    // with PUT would replace the record, drop its owner and be refused.
    EXPECT_EQ(api.Send("PATCH", At("UserData/Android_bob", bob), R"({"coins":2})").status, 200);
    EXPECT_EQ(api.Send("POST", At("UserData/Android_bob/log", bob), "1").status, 200);
    EXPECT_EQ(api.Send("DELETE", At("UserData/Android_bob", bob), "").status, 401);
    // The body names its writer, as a new record must, but the owner already stored decides.
    EXPECT_EQ(api.Put(At("UserData/Android_bob", alice), OwnedBy({{"coins", 1}}, alice)).status,
              401);
    EXPECT_EQ(api.Put(At("UserData/Android_bob", bob), OwnedBy({{"coins", 3}}, bob)).status, 200);

    // Keys that look like SQL are plain keys: stored as written, touching nothing else.
    const std::string sqlKey = "Android_x'); DROP TABLE nodes;--";
    // The same key with its quote, bracket, semicolons and spaces percent-encoded. It has none of
    // the characters that the refused keys contain.
    const std::string encoded = "Android_x%27%29%3B%20DROP%20TABLE%20nodes%3B--";
    EXPECT_EQ(
        api.Put("/UserData/" + encoded + ".json?auth=" + bob, OwnedBy({{"' OR 1=1 --", 1}}, bob))
            .status,
        200);
    // Bob now owns two records: ownership hangs on the owner a record names, not on its key.
    // Alice's is compared to show that the SQL in the key and the member name did no harm to its
    // neighbours.
    const auto players = api.Get(At("UserData", admin)).json;
    EXPECT_EQ(players[sqlKey], OwnedBy({{"' OR 1=1 --", 1}}, bob));
    EXPECT_EQ(players["Android_alice"], OwnedBy({{"coins", 5}}, alice));
    // The deepest and longest allowed.
    EXPECT_EQ(
        api.Put(At("UserData/Android_bob", bob), OwnedBy(Json::parse(Nested(30)), bob)).status,
        200);
    EXPECT_EQ(
        api.Put(At("UserData/Android_bob", bob), OwnedBy({{std::string(768, 'k'), 1}}, bob)).status,
        200);
}

TEST_F(AccessTest, OversizedChunkedBodiesAreRefused) {
    // The client wants scheme, host and port only, so the slash that ends the server's URL is cut
    // off.
    httplib::Client client(server.Url().substr(0, server.Url().size() - 1));
    // 12290 bytes, about three times the limit. The body is sent through a callback without a
    // stated length, so the server can't refuse it by its header and has to count what arrives.
    const std::string body = "\"" + std::string(3 * kMaxBody, 'x') + "\"";
    const auto reply = client.Put(
        At("UserData/Android_alice", alice),
        [&](size_t offset, httplib::DataSink& sink) {
            // The offset is the number of bytes already sent. Twelve pieces of 1024 bytes make
            // 12288, and the thirteenth holds the last 2; taking the smaller number keeps that
            // write inside the string. The same piece is the first to meet the condition below,
            // which ends the upload.
            sink.write(body.data() + offset, std::min<std::size_t>(1024, body.size() - offset));
            if (offset + 1024 >= body.size()) {
                sink.done();
            }
            return true;
        },
        "application/json");
    // The server answers 400 and closes once the limit is passed; the upload may see the close
    // before the answer.
    if (reply) {
        EXPECT_EQ(reply->status, 400);
    }
    // This holds whether or not the answer got through: the record is still the one from the
    // set-up.
    EXPECT_EQ(api.Get(At("UserData/Android_alice", alice)).json, OwnedBy({{"coins", 5}}, alice));
}

TEST(AccessSecrets, SecretFilesAreForTheOwnerOnly) {
    TempDirectory dir;
    const auto elsewhere = dir.Path() / "admin" / "secret";
    std::filesystem::create_directories(elsewhere.parent_path());
    {
        // The inner block ends this server before the next one starts on the same data directory.
        ServerProcess server(dir.Path() / "data", {"--admin-secret-file", elsewhere.string()});
        ASSERT_TRUE(server.Started());
        for (const auto& file : {elsewhere, dir.Path() / "data" / "signing-secret"}) {
            SCOPED_TRACE(file.string());
            struct stat status {};
            ASSERT_EQ(stat(file.c_str(), &status), 0);
            // The mask leaves out the file type, which st_mode holds too. What remains must be
            // exactly reading and writing for the owner.
            EXPECT_EQ(status.st_mode & 0777, 0600u);
        }
        // Reading with >> takes the secret without any line end after it.
        std::ifstream in(elsewhere);
        std::string secret;
        in >> secret;
        Api api(server.Url());
        // Players are refused outside the known trees, so a write to Scratch proves that the file
        // holds the admin's secret. The next check shows that no second copy was put into the data
        // directory.
        EXPECT_EQ(api.Put(At("Scratch", secret), 1).status, 200);
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data" / "admin-secret"));
    }
    // A secret others can read stops the server at start.
    std::filesystem::permissions(elsewhere, std::filesystem::perms::group_read,
                                 std::filesystem::perm_options::add);
    ServerProcess refused(dir.Path() / "data", {"--admin-secret-file", elsewhere.string()});
    EXPECT_FALSE(refused.Started());
    // The process ended by itself with an error code, and was not just slow to answer.
    EXPECT_EQ(refused.WaitExit(), 1);
}

TEST(AccessTokens, ExpiredAndForeignTokensAreRefused) {
    TempDirectory dir;
    TempDirectory otherDir;
    // A lifetime of one second keeps the wait short, but the first read below has to come within
    // it.
    ServerProcess server(dir.Path(), {"--token-lifetime", "1"});
    ServerProcess other(otherDir.Path());
    ASSERT_TRUE(server.Started() && other.Started());
    Api api(server.Url());
    std::string refresh;
    const auto token = api.SignUp(&refresh);
    EXPECT_EQ(api.Get(At("LanguageManager", token)).status, 200);
    // A well-formed token from a server of the same kind. Each data directory has its own signing
    // secret, so this server can't verify it.
    EXPECT_EQ(api.Get(At("LanguageManager", Api(other.Url()).SignUp())).status, 401);

    // More than twice the lifetime, so the token has expired even if times are cut to whole
    // seconds: one issued at 10.9 s may count from 10 and run to 11, and the clock here is at 13.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    const auto expired = api.Get(At("LanguageManager", token));
    EXPECT_EQ(expired.status, 401);
    EXPECT_EQ(expired.json["error"], "Auth token is expired");
    EXPECT_EQ(api.Put(At("UserData/Android_late", token), 1).status, 401);
    // Read as the admin, since the player's token no longer opens anything; "null" means that
    // nothing is stored there.
    EXPECT_EQ(api.Get(At("UserData/Android_late", server.AdminSecret())).body, "null");
    // The refresh token still works after the token it came with has expired. If the reply has no
    // new token, the read below goes out with an empty one and fails with 401. The new one also
    // lives for a second, so it is used at once.
    const auto renewed = api.Send("POST", std::string("/v1/token?key=") + kApiKey,
                                  "grant_type=refresh_token&refresh_token=" + refresh,
                                  {{"Content-Type", "application/x-www-form-urlencoded"}});
    EXPECT_EQ(api.Get(At("LanguageManager", renewed.json.value("id_token", ""))).status, 200);
}

}  // namespace
}  // namespace topten::server::test
