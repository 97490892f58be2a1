// The local gallery server as the game meets it: the program started on a free port of 127.0.0.1, the
// game's own client uploading (short and full links), reading back and asking for a bundle; uploads
// the game would refuse refused here too; its pages escaped; its ids listed; https when given a
// certificate (verified by a client that trusts it, refused by the game's, which trusts no stranger).
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/gzip.hpp"
#include "engine/platform/platform.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/services/http_client.hpp"
#include "tests/support/sample_drawing.hpp"
#include "tests/support/test_world.hpp"

// POSIX leaves this declaration to the program; it is passed to posix_spawn so the server inherits
// the test's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using game::DrawingData;
using game::HttpClient;

using test_support::SampleFigure;

// Wiped and made anew on each call, so a database left by an earlier run cannot alter the counts.
// Tests need different names, or one would delete another's files. An unset or empty
// OLVEX_TEST_TMP falls back to the system's temporary folder.
fs::path Folder(const std::string& name) {
    const char* tmp = std::getenv("OLVEX_TEST_TMP");
    fs::path folder = fs::path(tmp && *tmp ? tmp : fs::temp_directory_path().string()) / ("gallery-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The server program, run for one test, stopped as Ctrl+C would.
class GalleryProgram {
public:
    // Sends the server's standard output into a pipe and blocks until its first line has arrived,
    // so the port is known before the test makes a request.
    explicit GalleryProgram(std::vector<std::string> args) {
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // The program's path becomes argv[0]. It goes in before the pointers are gathered, because
        // inserting can move the strings and leave earlier pointers dangling.
        args.insert(args.begin(), OLVEX_GALLERY);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        // The argument array must end with a null pointer.
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&_pid, OLVEX_GALLERY, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its own write end; otherwise a server that exits without printing
        // would leave the read below waiting forever instead of seeing end of file.
        close(out[1]);
        // The first line names the port.
        std::string line;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        std::smatch m;
        // A line containing "(port 8123)" sets port to 8123. Without a match port stays 0, and the
        // check below fails showing what was printed.
        if (std::regex_search(line, m, std::regex(R"(\(port (\d+)\))"))) port = std::stoi(m[1]);
        EXPECT_GT(port, 0) << "the server said: " << line;
    }
    ~GalleryProgram() {
        // With _pid at 0 there is no child to stop, and kill(0, ...) would signal the test's own
        // process group.
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        int status = 0;
        // Reaps the child and reads its status. The server has to handle SIGTERM and exit with 0;
        // being ended by the signal itself fails the check.
        waitpid(_pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    std::string url(const std::string& path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + path;
    }
    int port = 0;

private:
    pid_t _pid = 0;
};

// Runs the command through the shell and gathers its standard output; lines longer than the buffer
// arrive in pieces and are joined again.
std::string Output(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
    return out;
}

// Waits for the task and returns its result by reference, so callers copy it or use it within the
// same statement, while the temporary task they passed is still alive. The checks are EXPECT
// because gtest's ASSERT macros work only in functions returning void.
template <class T>
const T& Done(const std::shared_ptr<game::Task<T>>& task) {
    EXPECT_TRUE(task->WaitFor(20000));
    EXPECT_TRUE(task->isSuccessful()) << task->exception();
    return task->Result();
}

TEST(GalleryServer, StoresWhatTheGameUploadsAndHandsItBackByTheIdInItsLink) {
    engine::TestWorld world;
    const fs::path folder = Folder("round-trip");
    fs::create_directories(folder / "bundles");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the server starts.
    std::ofstream(folder / "bundles" / "1.3.0.json")
        << R"({"url":"https://cdn.test/b","version":"1.3.0","crc":9})";
    const std::string db = (folder / "g.sqlite").string();
    GalleryProgram server({"--port", "0", "--db", db, "--bundles", (folder / "bundles").string()});
    HttpClient client(server.url("/api/"));

    const std::string shortLink = Done(client.PostDrawing(SampleFigure("Tom <b>& Jerry</b>"), true));
    std::smatch m;
    // The group captures the 32 hex digits of the id, which the later requests and the listing
    // use.
    ASSERT_TRUE(std::regex_match(shortLink, m, std::regex(server.url("/d/") + "([0-9a-f]{32})")))
        << shortLink;
    const std::string id = m[1];
    const std::string fullLink = Done(client.PostDrawing(SampleFigure("Full"), false));
    ASSERT_TRUE(std::regex_match(fullLink, std::regex(server.url("/drawings/show\\?id=") + "[0-9a-f]{32}")));

    const DrawingData back = Done(client.GetDrawing(id));
    EXPECT_EQ(back.name, "Tom <b>& Jerry</b>");
    // Compared with a fresh figure of another name: only the strokes matter here.
    EXPECT_EQ(back.lines, SampleFigure("x").lines);
    EXPECT_EQ(Done(client.GetBundle("1.3.0")).crc, 9u);
    EXPECT_FALSE(Done(client.GetBundle("1.3.0")).url->empty());
    // The first climbs out of the bundles folder to where the database lies, the second has no
    // bundle, and the third begins with a dot; all must get the same 404.
    for (const char* version : {"../g.sqlite", "1.2.9", ".hidden"}) {
        auto missing = client.GetBundle(version);
        ASSERT_TRUE(missing->WaitFor(20000));
        EXPECT_EQ(missing->exception(), "the service answered 404 NotFound") << version;
    }

    // The link's page names the drawing as text and offers the game's link.
    httplib::Client pages("127.0.0.1", server.port);
    auto page = pages.Get("/d/" + id);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("Tom &lt;b&gt;&amp; Jerry&lt;/b&gt;"), std::string::npos);
    EXPECT_EQ(page->body.find("<b>&"), std::string::npos);
    EXPECT_NE(page->body.find("olvex2://" + id), std::string::npos);
    // The query is percent-encoded: %5B and %5D are square brackets and %3Cscript%3E is <script>,
    // so the title must be decoded and then escaped for the page.
    auto submit = pages.Get("/drawings/submit?drawing%5Btitle%5D=%3Cscript%3E&drawing%5Bapi_id%5D=" + id +
                            "&drawing%5Btype%5D=Stickman");
    ASSERT_TRUE(submit);
    EXPECT_NE(submit->body.find("Submit &lt;script&gt;"), std::string::npos);
    EXPECT_EQ(pages.Get("/d/0123")->status, 404);

    // A second process reads the same database while the server is still running. It prints one id
    // per line, so the two uploads make two line ends.
    const std::string listed = Output(std::string(OLVEX_GALLERY) + " --list --db '" + db + "'");
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 2);
    EXPECT_NE(listed.find(id + "\n"), std::string::npos);
}

TEST(GalleryServer, RefusesUploadsTheGameWouldRefuseToOpen) {
    engine::TestWorld world;
    const fs::path folder = Folder("refused");
    GalleryProgram server({"--port", "0", "--db", (folder / "g.sqlite").string()});
    httplib::Client raw("127.0.0.1", server.port);
    DrawingData tooMany = SampleFigure("many");
    // Repeats the figure's own first stroke, so that the number of strokes is what sets this
    // upload apart.
    tooMany.lines->resize(5000, (*tooMany.lines)[0]);
    struct Case {
        const char* what;
        std::string body;
        int status;
    };
    // 400 answers a body that cannot be read as a gzipped object, 422 a readable one whose
    // contents are refused, and 413 one that is too large as sent. The last two cases both hold 9
    // << 20 = 9,437,184 characters: the spaces shrink to a small body and are refused on
    // unpacking, the other is sent at full size.
    const Case cases[] = {
        {"plain JSON", game::JsonConvert::SerializeObject(SampleFigure("x")), 400},
        {"gzip of no object", engine::GzipCompress("[]"), 400},
        {"kind 42", engine::GzipCompress(R"({"type":42,"name":"x","lines":[]})"), 422},
        {"too many strokes", engine::GzipCompress(game::JsonConvert::SerializeObject(tooMany)), 422},
        {"a gzip bomb", engine::GzipCompress(std::string(size_t{9} << 20, ' ')), 400},
        {"a body past the cap", std::string(size_t{9} << 20, 'x'), 413},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure in this pass of the loop.
        SCOPED_TRACE(c.what);
        auto reply = raw.Post("/api/drawings", c.body, "application/gzip");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status) << reply->body;
        EXPECT_FALSE(reply->has_header("Location"));
    }
    // Looks in the database itself, so an upload that was answered with an error but stored all
    // the same would show up.
    EXPECT_EQ(Output(std::string(OLVEX_GALLERY) + " --list --db '" + (folder / "g.sqlite").string() + "'"),
              "");
}

TEST(GalleryServer, SpeaksHttpsWithACertificate) {
    engine::TestWorld world;
    const fs::path folder = Folder("tls");
    const std::string cert = (folder / "cert.pem").string(), key = (folder / "key.pem").string();
    // Makes a self-signed certificate with the openssl command, which must be on the path. -nodes
    // leaves the key without a passphrase, so the server can load it unattended, and the
    // alternative name carries the IP address because the client connects by address and checks
    // it.
    ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                           "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
                           key + "' -out '" + cert + "' >/dev/null 2>&1")
                              .c_str()),
              0);
    GalleryProgram server(
        {"--port", "0", "--db", (folder / "g.sqlite").string(), "--cert", cert, "--key", key});

    httplib::SSLClient trusting("127.0.0.1", server.port);
    // Being self-signed, the certificate serves as its own authority, so naming it here is enough
    // for verification to succeed.
    trusting.set_ca_cert_path(cert.c_str());
    trusting.enable_server_certificate_verification(true);
    auto reply = trusting.Post("/api/drawings",
                               engine::GzipCompress(game::JsonConvert::SerializeObject(SampleFigure("x"))),
                               "application/gzip");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 201);
    // The link handed back must follow the scheme the server speaks, not plain http.
    EXPECT_TRUE(reply->get_header_value("Location").starts_with(server.url("/d/", "https")));

    // The game trusts only what the system trusts: a certificate made here is refused.
    auto upload = HttpClient(server.url("/api/", "https")).PostDrawing(SampleFigure("x"), true);
    ASSERT_TRUE(upload->WaitFor(20000));
    // Only the start of the message is compared, which is enough to tell a TLS refusal from
    // another failure.
    EXPECT_TRUE(upload->exception().starts_with("Tls")) << upload->exception();
}

}  // namespace
