// olvex-gallery: a local gallery server speaking the game's drawing web API. It stores uploaded
// drawings (gzip JSON, checked as the game checks a received one) under random ids in SQLite, hands
// them out by id, describes content bundles from a folder, and serves a page per link (with the
// olvex2:// link that opens the drawing in the game) and the gallery's submit page. It listens on
// 127.0.0.1 unless told otherwise, and speaks https when given a certificate and key.
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "app/gallery/gallery_store.hpp"
#include "engine/platform/gzip.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/records/drawing_check.hpp"
#include "game/services/http_client.hpp"

namespace {

// 8 << 20 is 8,388,608. Route limits the request body with it and Upload the text unpacked from
// it, so a small body cannot expand without bound.
constexpr size_t kMaxUploadBytes = size_t{8} << 20;  // compressed, and once expanded
constexpr size_t kMaxBundleFileBytes = size_t{1} << 20;

// Filled by Parse. An empty string means the option was not given: no bundles folder makes every
// bundle request a 404, and no cert means plain http.
struct Options {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string db = "olvex-gallery.sqlite";
    std::string bundles;
    std::string cert, key;
    std::string publicUrl;  // the address links are made under; by default the one listened on
    bool list = false;
};

void PrintHelp() {
    std::puts(
        "usage: olvex-gallery [options]\n"
        "  --host ADDR       listen on ADDR (default 127.0.0.1, this machine only)\n"
        "  --port N          listen on port N (default 8080; 0 picks a free one, printed at start)\n"
        "  --db FILE         the SQLite file of the drawings (default olvex-gallery.sqlite)\n"
        "  --bundles DIR     answer bundle?version=V with DIR/V.json\n"
        "  --cert FILE       with --key: speak https with this certificate (PEM)\n"
        "  --key FILE        the certificate's private key (PEM)\n"
        "  --public-url URL  make links under URL instead of the address listened on\n"
        "  --list            print the ids of the stored drawings, one a line, and exit\n"
        "  --help            show this text");
}

// Status 2 marks a refused command line; main returns 1 when the store, certificate or port fails.
[[noreturn]] void Refuse(const std::string& message) {
    std::fprintf(stderr, "olvex-gallery: %s\n", message.c_str());
    std::exit(2);
}

// Escapes both kinds of quote, so the result fits in an attribute value as well as in text. Each
// input character is looked at once, so the ampersands it writes are not escaped again; UTF-8
// bytes pass through unchanged.
std::string HtmlEscape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A bundle version names a file: letters, digits, '.', '_' and '-', not starting with '.'.
bool IsVersionName(std::string_view v) {
    // With no '/' allowed and no leading '.', the name stays one file inside the bundles folder:
    // "1.2_b" passes, "../x" fails on its first character.
    if (v.empty() || v.size() > 64 || v.front() == '.') return false;
    for (char c : v) {
        // isalnum is defined only for unsigned char values and EOF; a plain char may be negative
        // for a non-ASCII byte.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
    }
    return true;
}

// The title is escaped here but the body goes in as it stands, so callers escape the values they
// put into it.
std::string Page(const std::string& title, const std::string& body) {
    return "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + HtmlEscape(title) +
           "</title><style>body{background:#fbf7ea;color:#26262e;font-family:serif;max-width:40em;margin:2em "
           "auto}"
           "a{color:#26262e}svg{background:#fffdf5;border:2px solid #26262e}</style></head><body>" +
           body + "</body></html>";
}

// The drawing's strokes as ink lines, scaled into a square.
std::string Sketch(const game::DrawingData& d) {
    // The bounds start inside out, so they stay inverted when no point is found. The test after
    // the loop then returns an empty string, and past it d.lines is known to be set.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    if (d.lines)
        for (const auto& l : *d.lines)
            if (l.points)
                for (const auto& p : *l.points) {
                    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
                }
    if (minX > maxX) return "";
    // The longer side scales both axes, which keeps the proportions: a drawing 4 wide and 2 high
    // fills 320 by 160. The floor of 1e-3 avoids dividing by zero when there is just one point.
    const float span = std::max({maxX - minX, maxY - minY, 1e-3f});
    std::ostringstream svg;
    // Points land in 0 to 320 and the view box runs from -10 to 330, so strokes of width 4 are not
    // cut at the edges.
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\" viewBox=\"-10 -10 340 "
           "340\">";
    for (const auto& l : *d.lines) {
        if (!l.points || l.points->empty()) continue;
        svg << "<polyline fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\" stroke=\"rgb("
            << int(std::clamp(l.color.w, 0.f, 1.f) * 255) << ',' << int(std::clamp(l.color.x, 0.f, 1.f) * 255)
            << ',' << int(std::clamp(l.color.y, 0.f, 1.f) * 255) << ")\" stroke-width=\"4\" points=\"";
        // SVG's y grows downwards, so y is turned over: with a span of 4, a point 1 above the
        // lowest gets 320 - 80 = 240, and the lowest itself 320.
        for (const auto& p : *l.points)
            svg << (p.x - minX) / span * 320 << ',' << 320 - (p.y - minY) / span * 320 << ' ';
        svg << "\"/>";
    }
    svg << "</svg>";
    return svg.str();
}

// Turns HTTP requests into store calls and answers. The server may run handlers on several threads
// at once: they only read the options and base, and the store has its own lock. The store is held
// by reference and must outlive this object.
class Gallery {
public:
    Gallery(Options options, gallery::GalleryStore& store) : _options(std::move(options)), _store(store) {}

    void Route(httplib::Server& server) {
        server.set_payload_max_length(kMaxUploadBytes);
        // Short, so a stop does not wait long on a client that keeps its connection open.
        server.set_keep_alive_timeout(1);
        server.Post("/api/drawings",
                    [this](const httplib::Request& q, httplib::Response& r) { Upload(q, r); });
        // The group takes one path segment, even an empty one, so judging the id is left to the
        // handler.
        server.Get(R"(/api/drawings/([^/]*))",
                   [this](const httplib::Request& q, httplib::Response& r) { Download(q.matches[1], r); });
        server.Get("/api/bundle", [this](const httplib::Request& q, httplib::Response& r) { Bundle(q, r); });
        server.Get(R"(/d/([^/]*))",
                   [this](const httplib::Request& q, httplib::Response& r) { LinkPage(q.matches[1], r); });
        // The long form of the link, which Upload gives out on request; it shows the same page as
        // the short one.
        server.Get("/drawings/show", [this](const httplib::Request& q, httplib::Response& r) {
            LinkPage(q.get_param_value("id"), r);
        });
        server.Get("/drawings/submit",
                   [this](const httplib::Request& q, httplib::Response& r) { SubmitPage(q, r); });
        server.Post("/drawings/submit",
                    [this](const httplib::Request& q, httplib::Response& r) { Submit(q, r); });
    }

    // Set by main once the port is known and before the server listens, as Upload reads it without
    // a lock. It has no trailing slash, since the paths added to it start with one.
    std::string base;  // scheme, host and port links are made under

private:
    static void Fail(httplib::Response& r, int status, const std::string& why) {
        r.status = status;
        r.set_content(why + "\n", "text/plain; charset=utf-8");
    }

    // Answers 400 for a body that cannot be read as a drawing, 422 for one that reads but fails
    // the check, 500 when storing fails, and 201 with the drawing's link in Location on success.
    void Upload(const httplib::Request& q, httplib::Response& r) {
        std::string why;
        auto text = engine::GzipDecompress(q.body, &why, kMaxUploadBytes);
        if (!text)
            return Fail(r, 400, "the body is not gzip within " + std::to_string(kMaxUploadBytes) + " bytes");
        game::DrawingData drawing;
        try {
            // Made before the read and asked after it, so keep this order. The question catches a
            // body that is no object although the read threw nothing.
            game::JsonReadNotes notes;
            drawing = game::JsonConvert::DeserializeObject<game::DrawingData>(*text);
            if (notes.noObject()) return Fail(r, 400, "the body is not a JSON object");
        } catch (const std::exception& e) {
            return Fail(r, 400, std::string("the body is not a drawing: ") + e.what());
        }
        // An empty string means no problem; otherwise the text is the answer's body.
        if (std::string problem = game::DrawingCheck::Problem(drawing); !problem.empty())
            return Fail(r, 422, problem);
        // Stored as written again here, so only what the record holds is kept.
        auto id = _store.Add(game::JsonConvert::SerializeObject(drawing), drawing.name.value_or(""),
                             static_cast<int>(drawing.type), why);
        if (!id) return Fail(r, 500, "the drawing could not be stored");
        std::fprintf(stderr, "olvex-gallery: stored %s\n", id->c_str());
        r.status = 201;
        // Only the header's presence counts, not its value.
        const bool full = q.has_header("X-DisableShorten");
        r.set_header("Location", full ? base + "/drawings/show?id=" + *id : base + "/d/" + *id);
    }

    // A malformed id gets 400 without a query, an unknown one 404. The gzip bytes are the content
    // itself, with no Content-Encoding set, so an HTTP client hands them on still compressed.
    void Download(const std::string& id, httplib::Response& r) {
        if (!game::HttpClient::IsDrawingId(id)) return Fail(r, 400, "no such id");
        auto stored = _store.Find(id);
        if (!stored) return Fail(r, 404, "no drawing under that id");
        r.set_content(engine::GzipCompress(stored->json), "application/gzip");
    }

    void Bundle(const httplib::Request& q, httplib::Response& r) {
        const std::string version = q.get_param_value("version");
        // The name is checked before it becomes part of a path. A missing version parameter reads
        // as empty and fails here too.
        if (_options.bundles.empty() || !IsVersionName(version)) return Fail(r, 404, "no such bundle");
        const std::filesystem::path file = std::filesystem::path(_options.bundles) / (version + ".json");
        std::error_code ec;
        // The error_code forms do not throw. If the size cannot be read, file_size gives the
        // largest uintmax_t, which is over the limit, so that also ends in 404. A file of exactly
        // 1,048,576 bytes is still served.
        if (!std::filesystem::is_regular_file(file, ec) ||
            std::filesystem::file_size(file, ec) > kMaxBundleFileBytes)
            return Fail(r, 404, "no such bundle");
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        r.set_content(engine::GzipCompress(text.str()), "application/gzip");
    }

    // Malformed and unknown ids get the same 404 page here, unlike in Download, as a person reads
    // this answer in a browser.
    void LinkPage(const std::string& id, httplib::Response& r) {
        std::optional<gallery::StoredDrawing> stored;
        if (game::HttpClient::IsDrawingId(id)) stored = _store.Find(id);
        if (!stored) {
            r.status = 404;
            r.set_content(Page("Not found", "<p>No drawing is here.</p>"), "text/html; charset=utf-8");
            return;
        }
        const auto drawing = game::JsonConvert::Parse<game::DrawingData>(stored->json);
        // Upload stores an empty name for a drawing that has none.
        const std::string name = stored->name.empty() ? "A drawing" : stored->name;
        const std::string link = std::string("olvex2://") + stored->id;
        r.set_content(
            Page(name, "<h1>" + HtmlEscape(name) + "</h1><p>" + HtmlEscape(game::ToString(drawing.type)) +
                           "</p>" + Sketch(drawing) + "<p><a href=\"" + link +
                           "\">Open it in the game</a> (" + link + ")</p>"),
            "text/html; charset=utf-8");
    }

    // Title and type come from the query and are only shown; the store is asked just whether the
    // id exists. Nothing changes until the form is posted, with the id alone, to Submit.
    void SubmitPage(const httplib::Request& q, httplib::Response& r) {
        const std::string title = q.get_param_value("drawing[title]");
        const std::string id = q.get_param_value("drawing[api_id]");
        const std::string type = q.get_param_value("drawing[type]");
        if (!game::HttpClient::IsDrawingId(id) || !_store.Find(id)) {
            r.status = 404;
            r.set_content(Page("Not found", "<p>No drawing is here.</p>"), "text/html; charset=utf-8");
            return;
        }
        r.set_content(Page("Submit a drawing",
                           "<h1>Submit " + HtmlEscape(title.empty() ? "a drawing" : title) + "</h1><p>" +
                               HtmlEscape(type) +
                               "</p><form method=\"post\" action=\"/drawings/submit\"><input type=\"hidden\" "
                               "name=\"drawing[api_id]\" value=\"" +
                               HtmlEscape(id) + "\"><button>Put it in the gallery</button></form>"),
                      "text/html; charset=utf-8");
    }

    // The id comes from the posted form's fields. Posting the same drawing again succeeds again,
    // because MarkSubmitted counts the matched row, not a changed value.
    void Submit(const httplib::Request& q, httplib::Response& r) {
        const std::string id = q.get_param_value("drawing[api_id]");
        if (!game::HttpClient::IsDrawingId(id) || !_store.MarkSubmitted(id))
            return Fail(r, 404, "no such drawing");
        r.set_content(Page("Thanks", "<p>It is in the gallery now.</p>"), "text/html; charset=utf-8");
    }

    Options _options;
    gallery::GalleryStore& _store;
};

// Reads the arguments from left to right, so a repeated option keeps its last value. A bad
// argument ends the program here, before a file or port is opened.
Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves the loop's own index on, so the value is not read as an option: with --port at 1
        // it returns argument 2 and the loop goes on at 3. The next argument is taken even if it
        // starts with dashes.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Refuse(std::string(a) + " needs a value");
            return argv[++i];
        };
        if (a == "--help") {
            PrintHelp();
            std::exit(0);
        } else if (a == "--host") {
            o.host = value();
        } else if (a == "--port") {
            const std::string text = value();
            char* end = nullptr;
            long n = std::strtol(text.c_str(), &end, 10);
            // Empty text needs its own test, since strtol reads it as 0 with nothing left over.
            // "80x" leaves the x at end, and a number too big for long comes back as LONG_MAX,
            // above 65535.
            if (text.empty() || *end || n < 0 || n > 65535)
                Refuse("--port takes 0 to 65535, not '" + text + "'");
            o.port = static_cast<int>(n);
        } else if (a == "--db") {
            o.db = value();
        } else if (a == "--bundles") {
            o.bundles = value();
        } else if (a == "--cert") {
            o.cert = value();
        } else if (a == "--key") {
            o.key = value();
        } else if (a == "--public-url") {
            o.publicUrl = value();
        } else if (a == "--list") {
            o.list = true;
        } else {
            Refuse("unknown option " + std::string(a) + " (see --help)");
        }
    }
    // The two differ only when exactly one was given.
    if (o.cert.empty() != o.key.empty()) Refuse("--cert and --key go together");
    return o;
}

}  // namespace

// The order matters: the store opens first, signals are blocked before threads start, and the port
// is bound before base is built from it. The store is declared ahead of the server and the
// gallery, so it is destroyed after them.
int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    gallery::GalleryStore store;
    std::string error;
    if (!store.Open(options.db, error)) {
        std::fprintf(stderr, "olvex-gallery: %s: %s\n", options.db.c_str(), error.c_str());
        return 1;
    }
    // Ends before a port is bound, so it works beside a running server. Ids go to stdout and
    // errors to stderr, which keeps the list clean for a pipe.
    if (options.list) {
        for (const std::string& id : store.Ids()) std::printf("%s\n", id.c_str());
        return 0;
    }

    std::unique_ptr<httplib::Server> server;
    // Parse lets a certificate through only with a key, so one test covers both.
    const bool tls = !options.cert.empty();
    if (tls) {
        auto secure = std::make_unique<httplib::SSLServer>(options.cert.c_str(), options.key.c_str());
        if (!secure->is_valid()) {
            std::fprintf(stderr, "olvex-gallery: the certificate or key cannot be used\n");
            return 1;
        }
        server = std::move(secure);
    } else {
        server = std::make_unique<httplib::Server>();
    }

    // Stopped by SIGINT or SIGTERM through a thread of its own: the server's stop is not for a
    // signal handler.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    // New threads inherit this mask, so it has to be set before the server or the stopper starts
    // one. In a thread without it, SIGTERM would end the process at once instead of waiting for
    // sigwait.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    Gallery gallery(options, store);
    gallery.Route(*server);
    // Kept apart from options.port, so a failure can name the port that was asked for.
    int port = options.port;
    if (port == 0) {
        port = server->bind_to_any_port(options.host);
    } else if (!server->bind_to_port(options.host, port)) {
        port = -1;
    }
    if (port <= 0) {
        std::fprintf(stderr, "olvex-gallery: cannot listen on %s:%d\n", options.host.c_str(), options.port);
        return 1;
    }
    // An IPv6 address has colons of its own and needs brackets to be told from the port after it.
    const std::string host =
        options.host.find(':') != std::string::npos ? "[" + options.host + "]" : options.host;
    // Uses the bound port, not the option, which may be 0. The loop below drops trailing slashes,
    // which a given public URL may have.
    gallery.base = options.publicUrl.empty()
                       ? std::string(tls ? "https://" : "http://") + host + ":" + std::to_string(port)
                       : options.publicUrl;
    while (!gallery.base.empty() && gallery.base.back() == '/') gallery.base.pop_back();
    std::printf("olvex-gallery: listening on %s (port %d)\n", gallery.base.c_str(), port);
    // Into a pipe or file stdout is buffered, and a script waiting for the port would not see the
    // line while the server runs.
    std::fflush(stdout);

    std::thread stopper([&] {
        int signal = 0;
        // Takes the pending signal in ordinary thread context, where stop may be called.
        sigwait(&stops, &signal);
        server->stop();
    });
    // Blocks until stop is called or the server fails.
    server->listen_after_bind();
    // The server may also have ended by itself: wake the stopper.
    kill(getpid(), SIGTERM);
    // When the stopper has already returned, the SIGTERM just sent stays pending, as it is
    // blocked, and the exit status is still 0. The join is required: destroying a joinable
    // std::thread calls std::terminate, and the stopper uses main's locals by reference.
    stopper.join();
    return 0;
}
