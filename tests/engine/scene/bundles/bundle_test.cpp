/*
 * Checks that a bundle survives being written and read, that reader and packer refuse bad content
 * with a reason, and that a manifest's names, digests and dependencies are validated. Refused
 * input is built from small helpers that produce consistent payloads, so a case breaks one chosen
 * rule. Each payload goes to the reader twice, raw and compressed, because both ways in must
 * refuse it. The manifest tests work the same way on JSON text and end with a valid pair of
 * bundles whose load order is checked.
 */
#include "engine/scene/bundles/bundle.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/gzip.hpp"
#include "engine/scene/bundles/bundle_manifest.hpp"

namespace engine {
namespace {

const std::string kScene = R"({"scene": "Room0", "roots": []})";

// Gives 64 copies of one character, the length of a SHA-256 in hex. 'a' therefore has a valid
// form, while 'A' or 'F' fails on its case alone.
std::string Digest(char c) { return std::string(64, c); }

// A payload written by hand, so the reader sees exactly what a hostile file could hold.
std::string Payload(const std::string& name, const std::vector<nlohmann::json>& entries,
                    const std::string& data) {
    // The header line comes first, then the index as one line of JSON, then the entries' bytes
    // with nothing between them. dump() without an indent keeps the index on a single line.
    return "OLVEXBUNDLE 1\n" + nlohmann::json{{"name", name}, {"entries", nlohmann::json(entries)}}.dump() +
           "\n" + data;
}
// Size and digest are computed from the data, so an entry is consistent until a test alters it on
// purpose.
nlohmann::json Entry(const std::string& path, const std::string& kind, const std::string& data) {
    return {{"path", path}, {"kind", kind}, {"size", data.size()}, {"sha256", Sha256Hex(data)}};
}

TEST(Bundle, WrittenThenReadGivesTheSameEntries) {
    Bundle b{"skarrow-bundle",
             {{"levels/Room0.json", BundleEntryKind::Scene, "", kScene},
              {"texts/hello.txt", BundleEntryKind::Text, "", "hi"}}};
    std::string error;
    std::string file = WriteBundle(b, &error);
    ASSERT_FALSE(file.empty()) << error;
    auto read = ReadBundle(file, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->name, "skarrow-bundle");
    ASSERT_EQ(read->entries.size(), 2u);
    EXPECT_EQ(read->Find("levels/Room0.json")->data, kScene);
    EXPECT_EQ(read->Find("texts/hello.txt")->sha256, Sha256Hex("hi"));
    // Comparing Sha256Hex with itself, as above, would pass for a wrong hash too; a written-out
    // digest pins the function to the standard.
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(Bundle, TheReaderRefusesWhatBreaksTheRules) {
    const std::string good = Payload("b", {Entry("levels/Room0.json", "scene", kScene)}, kScene);
    // Path, size and data stay right here, so nothing but the comparison of digests can refuse
    // this entry. The two variants below spoil the digest's form instead, and the message must
    // name the form, not the mismatch.
    nlohmann::json wrongDigest = Entry("levels/Room0.json", "scene", kScene);
    wrongDigest["sha256"] = Sha256Hex("something else");
    nlohmann::json shortDigest = wrongDigest;
    shortDigest["sha256"] = Digest('a').substr(1);
    nlohmann::json upperDigest = wrongDigest;
    upperDigest["sha256"] = Digest('A');
    // The error is a fragment looked for in the message, not the whole of it. In the case with one
    // path twice the data is "xx", one byte for each entry, so the sizes add up and the repeated
    // path is what is left to refuse.
    struct Case {
        const char* what;
        std::string payload;
        const char* error;
    } cases[] = {
        {"name ../x", Payload("../x", {}, ""), "bundle name '../x'"},
        {"name a/b", Payload("a/b", {}, ""), "bundle name 'a/b'"},
        {"empty name", Payload("", {}, ""), "bundle name ''"},
        {"65 long", Payload(std::string(65, 'n'), {}, ""), "bundle name"},
        {"63 digits", Payload("b", {shortDigest}, kScene), "no 64-digit lower-case sha256"},
        {"upper case", Payload("b", {upperDigest}, kScene), "no 64-digit lower-case sha256"},
        {"absolute", Payload("b", {Entry("/etc/x.json", "scene", kScene)}, kScene),
         "not a safe relative path"},
        {"dot dot", Payload("b", {Entry("a/../b.json", "scene", kScene)}, kScene),
         "not a safe relative path"},
        {"backslash", Payload("b", {Entry("a\\b.json", "scene", kScene)}, kScene),
         "not a safe relative path"},
        {"a library", Payload("b", {Entry("texts/x.so", "text", "ELF")}, "ELF"), "is no text file"},
        {"unknown kind", Payload("b", {Entry("code/x.so", "code", "ELF")}, "ELF"), "unknown kind 'code'"},
        {"cut off", good.substr(0, good.size() - 3), "cut off"},
        {"trailing bytes", good + "x", "bytes follow"},
        {"digest mismatch", Payload("b", {wrongDigest}, kScene), "does not match its sha256"},
        {"twice", Payload("b", {Entry("texts/a.txt", "text", "x"), Entry("texts/a.txt", "text", "x")}, "xx"),
         "there twice"},
        {"no header", "{}", "no header"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadBundlePayload(c.payload, &error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        // The same through the file form.
        EXPECT_FALSE(ReadBundle(GzipCompress(c.payload), &error)) << c.what;
    }
    std::string error;
    EXPECT_TRUE(ReadBundlePayload(good, &error)) << error;
    const std::string file = GzipCompress(good);
    // Half a gzip stream cannot be unpacked, so the failure is reported for the file as a whole
    // and not for an entry in it.
    EXPECT_FALSE(ReadBundle(file.substr(0, file.size() / 2), &error));
    EXPECT_NE(error.find("not a bundle file"), std::string::npos) << error;
}

TEST(Bundle, ThePackerRefusesAnythingButData) {
    // The kind says text but the path ends in .so. The packer applies the same rule as the reader,
    // and an empty result is how it reports a refusal.
    Bundle b{"b", {{"texts/run.so", BundleEntryKind::Text, "", "x"}}};
    std::string error;
    EXPECT_TRUE(WriteBundle(b, &error).empty());
    EXPECT_NE(error.find("is no text file"), std::string::npos) << error;
    b = {"..", {}};
    EXPECT_TRUE(WriteBundle(b, &error).empty());
}

TEST(BundleManifest, NamesDigestsAndDependenciesAreChecked) {
    auto manifest = [](std::vector<nlohmann::json> bundles) {
        return nlohmann::json{{"contentVersion", "1.3.0"}, {"bundles", nlohmann::json(bundles)}}.dump();
    };
    // The default digest is well formed, so a case about names or dependencies is not refused for
    // its digest.
    auto bundle = [](std::string name, std::vector<std::string> deps, std::string digest = Digest('a')) {
        return nlohmann::json{
            {"name", name}, {"sha256", digest}, {"size", 10}, {"dependencies", deps}, {"scenes", {"S"}}};
    };
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    } cases[] = {
        {"a cycle", manifest({bundle("a", {"b"}), bundle("b", {"a"})}), "depends on itself"},
        {"itself", manifest({bundle("a", {"a"})}), "depends on itself"},
        {"missing", manifest({bundle("a", {"c"})}), "needs 'c', which is not listed"},
        {"bad name", manifest({bundle("..", {})}), "bundle name '..'"},
        {"63 digits", manifest({bundle("a", {}, Digest('a').substr(1))}), "64-digit"},
        {"upper case", manifest({bundle("a", {}, Digest('F'))}), "64-digit"},
        {"not json", "{", "not an object"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(BundleManifest::Read(c.text, &error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    auto m = BundleManifest::Read(manifest({bundle("core", {}), bundle("room", {"core"})}), &error);
    ASSERT_TRUE(m) << error;
    // The order holds the bundle asked for as well as what it needs, dependencies first: "core",
    // then "room".
    auto order = m->LoadOrder("room");
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0]->name, "core");
    EXPECT_EQ(BundleManifest::Read(m->Write(), &error)->bundles.size(), 2u);
}

}  // namespace
}  // namespace engine
