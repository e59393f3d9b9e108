/*
 * Drives the Facebook client against a loopback web service and checks what came of each exchange:
 * the requests the service saw, the events that reached the listener and the boxes, and the link
 * record left in storage. The fixture holds the service, the folders, the curl client and the
 * recorders; client() wires them into a new Facebook object, so clients made in one test share
 * storage and event lists. Replies are scripted first, then the client is called, then the queue
 * is pumped, because answers arrive only while the test's thread drains them. Tests that need no
 * network pass a HeadlessHttp or call the reply handlers directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "fbook/Facebook.h"
#include "fbook/LinkRecord.h"
#include "platform/headless/HeadlessHttp.h"
#include "platform/services/SignOn.h"
#include "services/ServiceFixture.h"

using nlohmann::json;
using platform::SignOnAnswer;
using platform::SignOnResult;
using namespace services_test;

namespace {

// Turns each callback into one prefixed text, so kind, payload and order are checked by comparing
// a single vector: an error callback with "Nope" is kept as "error:Nope".
class RecordingListener : public FacebookListener {
  public:
    void onDataRecieved(const std::string& m) override { events.push_back("data:" + m); }
    void onErrorRecieved(const std::string& m) override { events.push_back("error:" + m); }
    void loginRequired() override { events.push_back("login"); }
    std::vector<std::string> events;
};

// Its list is separate from the listener's, so order is checked within each list but not between a
// box and a listener event.
class RecordingBoxes : public SocialBoxes {
  public:
    void askLoginConfirmation() override { events.push_back("ask-confirm"); }
    void showWaiting() override { events.push_back("waiting"); }
    std::vector<std::string> events;
};

// Answers as the test sets it, at once.
class ScriptedSignOn : public platform::SignOn {
  public:
    // Calls back before returning, so the sign-on steps run inside chkForFacebookAppInstall() and
    // can be checked right after it, without pumping.
    void checkAppInstalled(std::function<void(bool)> done) override { done(installed); }
    void authorize(const std::string& appId, bool nativeSignIn,
                   std::function<void(const SignOnAnswer&)> done) override {
        // Keeps the flag with the id: "app-7" with nativeSignIn true becomes "app-7/native".
        authorizedWith.push_back(appId + (nativeSignIn ? "/native" : "/web"));
        done(answer);
    }
    bool installed = false;
    // Read at the time of the call, so a test can change it between calls on the same client.
    SignOnAnswer answer;
    std::vector<std::string> authorizedWith;
};

// The client's text lookup below turns id 91 into "text91", and the listener puts "error:" in
// front.
const std::string kText91 = "error:text91";  // the server-error alert

// gtest builds a new fixture for each test and TempFolders empties a folder named after the test,
// so no link record carries over from one test to another.
class SocialClientTest : public ::testing::Test {
  protected:
    // deviceId and timeStamp are what this start offers; a readable link record in storage takes
    // their place. With `over` null the requests go through curl.
    std::unique_ptr<Facebook> client(const std::string& apiUrl, platform::Http* over = nullptr,
                                     const std::string& deviceId = "123",
                                     const std::string& timeStamp = "456") {
        SocialSettings s;
        s.apiUrl = apiUrl;
        s.registerationUrl = "https://register.example";
        s.socialAppId = "app-7";
        // The values follow the order of Outside's members. The opener only notes the address, and
        // the text lookup answers id 18 with "text18", so an expectation shows which text the
        // client asked for.
        Facebook::Outside out{over ? *over : http,
                              files,
                              signOn,
                              [this](const std::string& url) { opened.push_back(url); },
                              [](int id) { return "text" + std::to_string(id); },
                              &boxes};
        auto fb = std::make_unique<Facebook>(out, s, deviceId, timeStamp);
        // Attached after construction, so listener events are recorded from here on only.
        fb->setFacebookLisenter(&listener);
        return fb;
    }
    // n is the total since the list was last cleared, not the number of new events. The settling
    // time in pumpUntil() lets surplus events land too, so the exact comparisons that follow would
    // catch them.
    bool waitForEvents(size_t n) {
        return pumpUntil(http, [&] { return listener.events.size() >= n; });
    }
    // Reads through Files and not through the client, so it shows what was really written. No
    // record and a record that does not decode both give nullopt.
    std::optional<LinkRecord> storedRecord() const {
        auto bytes = files.readRecord(Facebook::recordName());
        return bytes ? LinkRecord::decode(*bytes) : std::nullopt;
    }

    LoopbackService service;
    TempFolders dirs;
    // Takes its paths from dirs, so dirs must stay declared above it.
    platform::Files files{dirs.app(), dirs.storage()};
    platform::CurlHttp http{nullptr};
    ScriptedSignOn signOn;
    RecordingBoxes boxes;
    RecordingListener listener;
    std::vector<std::string> opened;
};

using Events = std::vector<std::string>;

// One getUserInfo() call sets off the whole chain: the reply carries a facebook_id, which links
// the device, stores the record and sends a status post without another call from the test.
TEST_F(SocialClientTest, BrowserRoadLinksPostsAndIsRememberedOnTheNextStart) {
    auto fb = client(service.base());
    // 1 while the device is not linked, 0 once it is.
    EXPECT_EQ(fb->SHOW_LOGIN_TO_FB_POPUP(), 1);
    EXPECT_EQ(fb->time_stamp(), "456");

    // signOn.installed is still false, so the client asks for confirmation and opens the
    // registration page.
    fb->chkForFacebookAppInstall();
    EXPECT_EQ(boxes.events, Events{"ask-confirm"});
    EXPECT_EQ(opened, Events{"https://register.example/registerwebview.php?"
                             "device_id=123&game_id=20&platform=android&time_stamp=456"});

    // The player answered yes to the confirmation question.
    service.reply("/api/userinfo",
                  {200, R"({"error_code":-1,"facebook_id":"fb42","result":{"message":"Hi"}})"});
    // Scripted before getUserInfo(), because the post goes out while the test is already pumping
    // for the first answer.
    service.reply("/api/statuses", {200, R"({"error_code":-1,"result":{"message":"Posted"}})"});
    fb->getUserInfo();
    ASSERT_TRUE(waitForEvents(2));

    const auto info = service.seenAt("/api/userinfo");
    // Stops the test here if nothing arrived, before info[0] is read.
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].method, "POST");
    EXPECT_EQ(info[0].contentType, "application/json");
    // None of the values sent contains a space, so a space could only come from formatting.
    EXPECT_EQ(info[0].body.find(' '), std::string::npos);  // compact
    // The id is the JSON integer 20, not the real 20.0.
    EXPECT_NE(info[0].body.find(R"("game_id":20,)"), std::string::npos) << info[0].body;
    // Compares parsed values, so key order does not matter. It would also take 20.0 for 20, hence
    // the check on the raw text above.
    EXPECT_EQ(json::parse(info[0].body), json({{"device_id", "123"},
                                               {"time_stamp", "456"},
                                               {"platform", "android"},
                                               {"game_id", 20}}));
    const auto posts = service.seenAt("/api/statuses");
    ASSERT_EQ(posts.size(), 1u);
    // The id comes from the user-information reply and the message from text id 18.
    EXPECT_EQ(json::parse(posts[0].body), json({{"device_id", "123"},
                                                {"facebook_id", "fb42"},
                                                {"message", "text18"},
                                                {"platform", "android"},
                                                {"game_id", 20}}));
    EXPECT_EQ(listener.events, (Events{"data:Hi", "data:Posted"}));
    // One waiting box in all, across the question, the user-information request and the post.
    EXPECT_EQ(boxes.events, (Events{"ask-confirm", "waiting"}));
    EXPECT_EQ(fb->SHOW_LOGIN_TO_FB_POPUP(), 0);
    EXPECT_EQ(storedRecord(), (LinkRecord{"123", "fb42", "456", 0}));
    // The record sits beside the storage folder, at the folder's path + "fb16\facebook7.dat".
    EXPECT_TRUE(std::filesystem::exists(dirs.storage().string() + "fb16\\facebook7.dat"));

    // The same reply once linked only shows its message.
    fb->getUserInfo();
    // Two events from before plus one new one.
    ASSERT_TRUE(waitForEvents(3));
    EXPECT_EQ(listener.events.back(), "data:Hi");
    // Still the single post from the first reply: being linked already, the client does not post
    // again.
    EXPECT_EQ(service.seenAt("/api/statuses").size(), 1u);

    // The next start is linked under the stored names, whatever this start says.
    fb.reset();
    // The arguments differ from the stored values on purpose, so the getters below show which of
    // the two won.
    auto next = client(service.base(), nullptr, "999", "777");
    EXPECT_EQ(next->SHOW_LOGIN_TO_FB_POPUP(), 0);
    EXPECT_EQ(next->device_id(), "123");
    EXPECT_EQ(next->facebook_id(), "fb42");
    EXPECT_EQ(next->time_stamp(), "456");
}

// A registration reply with message code 3003 makes the client ask for the user by itself; the
// test never calls getUserInfo().
TEST_F(SocialClientTest, AppRoadRegistersWithTheTokenThenAsksForTheUser) {
    signOn.installed = true;
    signOn.answer = {SignOnResult::Authorized, "tok-1", 0};
    service.reply("/api/registerUser",
                  {200, R"({"error_code":-1,"result":{"message_code":3003}})"});
    // Not linked yet at the service: no facebook_id in the reply.
    service.reply("/api/userinfo", {200, R"({"error_code":-1,"result":{"message":"Hello"}})"});
    auto fb = client(service.base());

    fb->chkForFacebookAppInstall();
    EXPECT_EQ(signOn.authorizedWith, Events{"app-7/native"});
    EXPECT_EQ(boxes.events, Events{"waiting"});
    // The registration reply gives the listener nothing, so the one event is the user-information
    // message.
    ASSERT_TRUE(waitForEvents(1));

    const auto reg = service.seenAt("/api/registerUser");
    ASSERT_EQ(reg.size(), 1u);
    EXPECT_EQ(reg[0].contentType, "application/json");
    // Registration carries no platform, unlike the other two requests; comparing the whole object
    // would show an extra field.
    EXPECT_EQ(json::parse(reg[0].body), json({{"device_id", "123"},
                                              {"game_id", 20},
                                              {"user_access_token", "tok-1"},
                                              {"time_stamp", "456"}}));
    EXPECT_EQ(service.seenAt("/api/userinfo").size(), 1u);
    EXPECT_EQ(listener.events, Events{"data:Hello"});
    // A user-information reply without an id links nothing.
    EXPECT_EQ(fb->SHOW_LOGIN_TO_FB_POPUP(), 1);
    EXPECT_FALSE(files.recordExists(Facebook::recordName()));
    EXPECT_EQ(fb->facebook_id(), std::nullopt);
}

// The last answer is Authorized with an empty token: the result alone is not enough to register.
TEST_F(SocialClientTest, SignOnWithoutATokenChangesNothing) {
    signOn.installed = true;
    auto fb = client(service.base());
    for (SignOnAnswer answer :
         {SignOnAnswer{SignOnResult::NoActiveSession, "", 0},
          SignOnAnswer{SignOnResult::Cancelled, "", 0}, SignOnAnswer{SignOnResult::Failed, "", 0},
          SignOnAnswer{SignOnResult::Authorized, "", 0}}) {
        signOn.answer = answer;
        fb->chkForFacebookAppInstall();
    }
    // The condition never holds and the limit is 0 ms, so this is a plain 200 ms of draining. That
    // something does not happen can only be checked by giving it time.
    pumpUntil(
        http, [] { return false; }, 0ms, 200ms);
    // Four calls show that each answer was really delivered, so the empty lists below mean it was
    // ignored.
    EXPECT_EQ(signOn.authorizedWith.size(), 4u);
    EXPECT_TRUE(service.seen().empty());
    EXPECT_TRUE(boxes.events.empty());
    EXPECT_TRUE(listener.events.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(SocialClientTest, RegistrationReplies) {
    auto fb = client(service.base());
    // userInfoRequests is what this one reply adds; the loop sums it up, since seenAt() goes on
    // counting from the start of the test.
    struct Case {
        const char* reply;
        Events events;
        size_t userInfoRequests;
    };
    // Codes count as numbers or as text. Only -1 with message code 3003 leads on to the user
    // request; another message code or no result ends quietly, 103 asks for a login, and another
    // failure passes its text on.
    const Case cases[] = {
        {R"({"error_code":-1,"result":{"message_code":3003}})", {}, 1},
        {R"({"error_code":"-1","result":{"message_code":"3003"}})", {}, 1},
        {R"({"error_code":-1,"result":{"message_code":3004,"message":"x"}})", {}, 0},
        {R"({"error_code":-1})", {}, 0},
        {R"({"error_code":103})", {"login"}, 0},
        {R"({"error_code":5,"error_message":"Nope"})", {"error:Nope"}, 0},
    };
    // A null body raises no event, so whatever the listener hears comes from the registration
    // reply.
    service.reply("/api/userinfo", {200, "null"});
    size_t infos = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        listener.events.clear();
        service.reply("/api/registerUser", {200, c.reply});
        const size_t before = service.seen().size();
        fb->callRegisterUserApi("tok");
        // Ends the first wait when the service sees the registration; the reply and the follow-up
        // request then arrive within the settling time.
        pumpUntil(http, [&] { return service.seen().size() > before; });
        // Running total: 1 after the first row, 2 after the second, and 2 from then on.
        infos += c.userInfoRequests;
        EXPECT_EQ(listener.events, c.events);
        EXPECT_EQ(service.seenAt("/api/userinfo").size(), infos);
    }
    EXPECT_TRUE(boxes.events.empty());
}

// The same call, updateStatus(), meets one odd reply after another on a single client, so a bad
// reply must not spoil the next request either.
TEST_F(SocialClientTest, BadRepliesToAStatusPost) {
    struct Case {
        const char* name;
        Scripted reply;
        Events events;
        Events boxes;
    };
    // The one good body, reused so that some rows differ from a plain success only in status,
    // delay or size.
    const std::string ok = R"({"error_code":-1,"result":{"message":"ok"}})";
    // Status and body are judged separately: a 302 raises no alert, a 201 raises one and its body
    // is still handled, giving two events, while the body of a 500 is dropped. JSON that is not an
    // object ends quietly, but an object without a usable code alerts. The huge row puts 2 << 20 =
    // 2,097,152 spaces before a good reply; leading blanks are valid JSON, so only the size sets
    // it apart.
    const Case cases[] = {
        {"500", {500, ok}, {kText91}, {}},
        {"302", {302, "<html>moved</html>"}, {}, {}},
        {"302 with a reply", {302, ok}, {"data:ok"}, {}},
        {"201", {201, ok}, {kText91, "data:ok"}, {}},
        // No time limit of its own: a slow answer still arrives.
        {"slow", {200, ok, 1500}, {"data:ok"}, {}},
        {"not JSON", {200, "<html>"}, {}, {}},
        {"null", {200, "null"}, {}, {}},
        {"an array", {200, "[1,2]"}, {}, {}},
        {"error 103", {200, R"({"error_code":103})"}, {"login"}, {}},
        {"error 103 as text", {200, R"({"error_code":"103"})"}, {"login"}, {}},
        {"failure", {200, R"({"error_code":7,"error_message":"Nope"})"}, {"error:Nope"}, {}},
        {"failure without text", {200, R"({"error_code":7})"}, {kText91}, {}},
        {"message of a wrong type", {200, R"({"error_code":7,"error_message":5})"}, {kText91}, {}},
        {"no code", {200, R"({"result":{"message":"ok"}})"}, {kText91}, {}},
        {"code of a wrong type", {200, R"({"error_code":{"a":1}})"}, {kText91}, {}},
        // A success without a message reaches no listener and leaves the waiting box.
        {"no result", {200, R"({"error_code":-1})"}, {}, {}},
        {"result not an object", {200, R"({"error_code":-1,"result":"ok"})"}, {}, {}},
        {"message a number", {200, R"({"error_code":-1,"result":{"message":3}})"}, {}, {}},
        {"empty message", {200, R"({"error_code":-1,"result":{"message":""}})"}, {}, {}},
        {"huge", {200, std::string(2 << 20, ' ') + ok}, {kText91}, {}},
    };
    auto fb = client(service.base());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener.events.clear();
        boxes.events.clear();
        service.reply("/api/statuses", c.reply);
        // seen() keeps growing over the loop, so each row waits for one more request than before.
        const size_t before = service.seen().size();
        fb->updateStatus("hello");
        // The service sees a request before its delayed answer is sent, so the settling time has
        // to cover the delay: 1500 + 150 = 1650 ms for the slow row.
        pumpUntil(
            http, [&] { return service.seen().size() > before; }, 5s,
            std::chrono::milliseconds(c.reply.delayMs + 150));
        EXPECT_EQ(listener.events, c.events);
        EXPECT_EQ(boxes.events, c.boxes);
    }
}

// An empty base address and a loopback port where the test starts no service both end in one
// alert, just like a server error.
TEST_F(SocialClientTest, NoServiceToReachEndsAsNoAnswer) {
    for (const std::string& api : {std::string(), std::string("http://127.0.0.1:1")}) {
        SCOPED_TRACE(api);
        listener.events.clear();
        auto fb = client(api);
        fb->getUserInfo();
        EXPECT_TRUE(waitForEvents(1));
        EXPECT_EQ(listener.events, Events{kText91});
    }
}

// Only whether a request is handed to the HTTP layer matters here. https passes for a host
// elsewhere, plain http only for this machine.
TEST_F(SocialClientTest, TheTokenTravelsOnlyEncryptedOrToThisMachine) {
    struct Case {
        const char* api;
        bool sent;
    };
    const Case cases[] = {
        {"https://api.example", true},
        {"HTTPS://api.example", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost:81/x", true},
        {"http://[::1]:80", true},
        {"http://api.example", false},
        {"http://10.1.2.3", false},
        {"http://192.168.0.7:8080", false},
        {"http://128.0.0.1", false},
        {"http://127.0.0.1.example.com", false},
        {"http://127.0.0.1@api.example", false},
        {"http://localhost.example", false},
        {"ftp://127.0.0.1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.api);
        // New for each row, so its request count starts at zero, and declared before the client so
        // that it outlives it.
        platform::HeadlessHttp offline;
        listener.events.clear();
        auto fb = client(c.api, &offline);
        fb->callRegisterUserApi("secret-token");
        EXPECT_EQ(offline.requests().size(), c.sent ? 1u : 0u);
        // The refusal raises its alert inside the call, so no draining is needed.
        if (!c.sent) {
            EXPECT_EQ(listener.events, Events{kText91});
        }
    }
}

TEST_F(SocialClientTest, ADamagedRecordLeavesTheStartUnlinked) {
    // Three texts of one letter take 2 + 1 bytes each and the int takes 4, so a good record here
    // is 13 bytes.
    const auto good = *LinkRecord{"d", "f", "t", 0}.encode();
    // In turn: nothing at all, half of a length, a record one byte short, a length of 65535 with a
    // single byte behind it, and a record with one byte too many. The record must fit its lengths
    // exactly.
    const std::vector<std::vector<uint8_t>> damaged = {
        {},
        {0x00},
        {good.begin(), good.end() - 1},
        {0xFF, 0xFF, 'x'},
        [&] {
            auto longer = good;
            longer.push_back(0);
            return longer;
        }(),
    };
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        ASSERT_TRUE(files.writeRecord(Facebook::recordName(), bytes));
        // Built after the write, because the record is taken up when a client is made.
        auto fb = client(service.base());
        EXPECT_EQ(fb->SHOW_LOGIN_TO_FB_POPUP(), 1);
        // The client falls back on its own arguments and keeps nothing from the damaged record.
        EXPECT_EQ(fb->device_id(), "123");
        EXPECT_EQ(fb->time_stamp(), "456");
    }
}

TEST_F(SocialClientTest, ARecordWithTextsThatAreNotUtf8StillMakesRequests) {
    // Neither text is valid UTF-8; the second stops in the middle of a two-byte letter. By default
    // nlohmann's dump() throws on such text, so it has to be dealt with before a body is built.
    ASSERT_TRUE(files.writeRecord(Facebook::recordName(),
                                  *LinkRecord{"\xff\xfe", "f\xc3", "7", 0}.encode()));
    platform::HeadlessHttp offline;
    auto fb = client(service.base(), &offline);
    // The record still counts as a link: its lengths are right, and the texts are not judged on
    // reading.
    EXPECT_EQ(fb->SHOW_LOGIN_TO_FB_POPUP(), 0);
    fb->getUserInfo();
    fb->updateStatus("x");
    ASSERT_EQ(offline.requests().size(), 2u);
    // Asks only that the body parses, and leaves open what takes the place of the bad bytes.
    for (const auto& r : offline.requests()) EXPECT_TRUE(json::accept(r.body)) << r.body;
}

TEST(LinkRecord, BytesAreBigEndianCountedTextsAndOneInt) {
    const LinkRecord r{"12", "fb", "", 0x01020304};
    // Each text has a two-byte length in front: "12" gives 0, 2, '1', '2' and the empty text just
    // 0, 0. The int 0x01020304 ends the record as 1, 2, 3, 4.
    const std::vector<uint8_t> expected = {0, 2, '1', '2', 0, 2, 'f', 'b', 0, 0, 1, 2, 3, 4};
    EXPECT_EQ(r.encode(), expected);
    EXPECT_EQ(LinkRecord::decode(expected), r);
    // Two bytes count up to 65535, so a text of 70000 cannot be stored and the whole record is
    // refused, not cut.
    EXPECT_EQ((LinkRecord{std::string(70000, 'x'), "", "", 0}.encode()), std::nullopt);
}

TEST_F(SocialClientTest, RepliesAfterTheClientIsGoneAreDropped) {
    service.reply("/api/statuses", {200, R"({"error_code":-1,"result":{"message":"late"}})"});
    auto fb = client(service.base());
    fb->updateStatus("bye");
    // Nothing has been drained since the post, so its answer is certain to arrive after the client
    // has gone.
    fb.reset();
    // Seeing the request proves it went out; the settling time then drains the answer, which would
    // show up as "data:late".
    pumpUntil(http, [&] { return !service.seen().empty(); });
    EXPECT_TRUE(listener.events.empty());
}

}  // namespace

// Each reply handler on its own, fed the body as it would arrive, and the
// status handler on the statuses that do and do not alert.
TEST_F(SocialClientTest, EachReplyHandlerAndTheStatusHandler) {
    const std::string posted = R"({"error_code":-1,"result":{"message":"posted"}})";
    struct Row {
        const char* name;
        // A pointer to a member function, so one loop can feed different handlers.
        Facebook::ReplyHandler handler;
        std::string body;
        Events events;
    };
    // The registration handler keeps a message to itself, while the two post handlers pass it on.
    // An object without a code alerts but null does not, and the games handler hands over its text
    // unparsed, as an error.
    const Row rows[] = {
        {"status post", &Facebook::onUpdateStatusDataRecieved, posted, {"data:posted"}},
        {"score post", &Facebook::onUpdateScoreDataRecieved, posted, {"data:posted"}},
        {"log in again, code as text",
         &Facebook::onUpdateStatusDataRecieved,
         R"({"error_code":"103"})",
         {"login"}},
        {"failure",
         &Facebook::onUpdateScoreDataRecieved,
         R"({"error_code":7,"error_message":"no"})",
         {"error:no"}},
        {"failure without a text", &Facebook::onUpdateStatusDataRecieved, R"({})", {kText91}},
        {"null", &Facebook::onUpdateStatusDataRecieved, "null", {}},
        {"registered elsewhere",
         &Facebook::onRegisterUserDataRecieved,
         R"({"error_code":-1,"result":{"message":"hi","message_code":3002}})",
         {}},
        {"registration, log in again",
         &Facebook::onRegisterUserDataRecieved,
         R"({"error_code":103})",
         {"login"}},
        {"games: the raw text", &Facebook::onGameDetailsRecieved, "{raw}", {"error:{raw}"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        listener.events.clear();
        auto fb = client("");
        ((*fb).*row.handler)(row.body);
        EXPECT_EQ(listener.events, row.events);
    }

    // 0 is the status of a request that got no HTTP answer; it alerts like a 404.
    const std::pair<int, Events> statuses[] = {
        {200, {}}, {302, {}}, {201, {kText91}}, {404, {kText91}}, {0, {kText91}}};
    auto fb = client("");
    for (const auto& [status, events] : statuses) {
        SCOPED_TRACE(status);
        listener.events.clear();
        fb->httpStatusHandler(status);
        EXPECT_EQ(listener.events, events);
    }
}
