/*
 * Runs each operation on the drawings table as a short-lived prepared statement: take the mutex,
 * prepare, bind, step, copy the result out. Open has to succeed first, as it sets the connection
 * the others share and creates the table. The lock is declared ahead of the statement, so the
 * statement is finalised before another thread gets the connection. Only Open and Add report a
 * reason; for the rest, a failed statement looks the same as nothing found.
 */
#include "app/gallery/gallery_store.hpp"

#include <sqlite3.h>

#include <random>

namespace gallery {

namespace {

// One prepared statement, finalised however the call ends.
struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    explicit operator bool() const { return s != nullptr; }
    void Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT has SQLite copy the text, so the caller's string need not outlive the
        // call. Indexes count from 1, those of Text from 0.
        sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int index, int value) { sqlite3_bind_int(s, index, value); }
    std::string Text(int column) {
        const unsigned char* t = sqlite3_column_text(s, column);
        // The byte count is asked after the text, when it is the length of that UTF-8 form. The
        // copy is needed because the pointer dies with the statement; SQL NULL becomes an empty
        // string.
        return t ? std::string(reinterpret_cast<const char*>(t),
                               static_cast<size_t>(sqlite3_column_bytes(s, column)))
                 : std::string();
    }
};

}  // namespace

bool GalleryStore::Open(const std::string& file, std::string& error) {
    if (sqlite3_open_v2(file.c_str(), &_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        error = _db ? sqlite3_errmsg(_db) : "out of memory";
        return false;
    }
    // Another process holding the file locked, such as a second run with --list, is waited for up
    // to 5 seconds before a call fails.
    sqlite3_busy_timeout(_db, 5000);
    const char* schema =
        "CREATE TABLE IF NOT EXISTS drawings ("
        " id TEXT PRIMARY KEY, json TEXT NOT NULL, name TEXT NOT NULL, type INTEGER NOT NULL,"
        " created INTEGER NOT NULL DEFAULT (strftime('%s','now')), submitted INTEGER NOT NULL DEFAULT 0)";
    char* message = nullptr;
    if (sqlite3_exec(_db, schema, nullptr, nullptr, &message) != SQLITE_OK) {
        error = message ? message : "cannot create the table";
        sqlite3_free(message);
        return false;
    }
    return true;
}

GalleryStore::~GalleryStore() {
    // A failed open can leave a handle too, and it is closed here.
    if (_db) sqlite3_close(_db);
}

std::string GalleryStore::NewId() {
    std::random_device source;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    // The low four bits pick a digit: a draw ending in binary 1011 gives index 11, 'b'. 32 digits
    // make 128 bits.
    for (int i = 0; i < 32; ++i) id += kHex[source() & 15u];
    return id;
}

std::optional<std::string> GalleryStore::Add(const std::string& json, const std::string& name, int type,
                                             std::string& error) {
    std::lock_guard lock(_mutex);
    for (int attempt = 0; attempt < 4; ++attempt) {
        const std::string id = NewId();
        Statement insert(_db, "INSERT INTO drawings (id, json, name, type) VALUES (?1, ?2, ?3, ?4)");
        if (!insert) break;
        insert.Bind(1, id);
        insert.Bind(2, json);
        insert.Bind(3, name);
        insert.Bind(4, type);
        const int result = sqlite3_step(insert.s);
        if (result == SQLITE_DONE) return id;
        if (result != SQLITE_CONSTRAINT) break;  // an id taken already: draw another
    }
    error = sqlite3_errmsg(_db);
    return std::nullopt;
}

std::optional<StoredDrawing> GalleryStore::Find(const std::string& id) {
    std::lock_guard lock(_mutex);
    Statement select(_db, "SELECT id, json, name, type, submitted FROM drawings WHERE id = ?1");
    if (!select) return std::nullopt;
    select.Bind(1, id);
    if (sqlite3_step(select.s) != SQLITE_ROW) return std::nullopt;
    return StoredDrawing{select.Text(0), select.Text(1), select.Text(2), sqlite3_column_int(select.s, 3),
                         sqlite3_column_int(select.s, 4) != 0};
}

bool GalleryStore::MarkSubmitted(const std::string& id) {
    std::lock_guard lock(_mutex);
    Statement update(_db, "UPDATE drawings SET submitted = 1 WHERE id = ?1");
    if (!update) return false;
    update.Bind(1, id);
    // An UPDATE that matches no row also ends in SQLITE_DONE, so the change count tells whether
    // the id exists. Marking a drawing twice still counts 1.
    return sqlite3_step(update.s) == SQLITE_DONE && sqlite3_changes(_db) == 1;
}

std::vector<std::string> GalleryStore::Ids() {
    std::lock_guard lock(_mutex);
    std::vector<std::string> ids;
    // created has whole seconds; rowid orders drawings stored within the same one.
    Statement select(_db, "SELECT id FROM drawings ORDER BY created, rowid");
    if (!select) return ids;
    while (sqlite3_step(select.s) == SQLITE_ROW) ids.push_back(select.Text(0));
    return ids;
}

}  // namespace gallery
