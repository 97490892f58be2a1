/*
 * Loads a small CSV table into a world's Localization and checks lookup by key, switching of
 * language and refusal of a table that names no languages. The fixture loads its table before each
 * test body, which leaves English current. A switch is watched from two sides: a component reached
 * through its registered entry point, and a delegate added to onLocalize.
 */
#include "engine/ui/localization.hpp"

#include <gtest/gtest.h>

#include "tests/support/test_world.hpp"

namespace engine {
namespace {

class Localizable : public Component {
public:
    int calls = 0;
    void OnLocalize() { ++calls; }
    // The name registered here is what connects this component to a language change; no test
    // subscribes it by hand.
    static void RegisterEntryPoints(EntryPoints<Localizable> e) {
        e.add("OnLocalize", &Localizable::OnLocalize);
    }
};

class LocalizationTest : public ::testing::Test {
protected:
    TestWorld world;
    Localization& loc = Localization::Of(world);
    void SetUp() override {
        // The rows exercise quoting: a doubled quote stands for one, and commas and line breaks
        // inside quotes belong to the cell. The last row ends before its German cell.
        ASSERT_TRUE(
            loc.LoadCSV("KEY,English,German\n"
                        "Skip,Skip,\"Überspringen\"\n"
                        "Quote,\"Say \"\"hi\"\", then go\",\"Zeile 1\nZeile 2\"\n"
                        "OnlyEnglish,Hello\n"));
    }
};

TEST_F(LocalizationTest, LooksUpTheCurrentLanguageAndFallsBackToTheKey) {
    EXPECT_EQ(loc.knownLanguages(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(loc.language(), "English");  // the first loaded, before any choice
    EXPECT_FALSE(loc.languageChosen);
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    // German has no text for OnlyEnglish, so the key comes back and not the English "Hello". The
    // "\xC3\x9C" literal is split from the rest because b and e are hex digits and would join the
    // escape.
    for (Case c :
         {Case{"English", "Skip", "Skip"}, Case{"English", "Quote", "Say \"hi\", then go"},
          Case{"English", "Missing", "Missing"}, Case{"English", "", ""},
          Case{"German", "Skip",
               "\xC3\x9C"
               "berspringen"},
          Case{"German", "Quote", "Zeile 1\nZeile 2"}, Case{"German", "OnlyEnglish", "OnlyEnglish"}}) {
        SCOPED_TRACE(std::string(c.language) + "/" + c.key);
        ASSERT_TRUE(loc.SetLanguage(c.language));
        EXPECT_EQ(loc.Get(c.key), c.text);
    }
    EXPECT_TRUE(loc.languageChosen);
    // The loop's last case left German current, and Exists answers for that language.
    EXPECT_FALSE(loc.Exists("OnlyEnglish"));
}

TEST_F(LocalizationTest, ChangingTheLanguageTellsActiveComponentsOnce) {
    auto& active = world.CreateObject("label").Add<Localizable>();
    auto& hiddenObject = world.CreateObject("hidden");
    auto& hidden = hiddenObject.Add<Localizable>();
    hiddenObject.SetActive(false);
    int broadcasts = 0;
    loc.onLocalize.AddListener(Delegate<>::FromCallable([&] { ++broadcasts; }));

    loc.SetLanguage("English");  // already the language in use: nothing to tell
    EXPECT_EQ(active.calls, 0);
    loc.SetLanguage("German");
    EXPECT_EQ(active.calls, 1);
    EXPECT_EQ(hidden.calls, 0);
    EXPECT_EQ(broadcasts, 1);

    EXPECT_FALSE(loc.SetLanguage("Klingon"));
    EXPECT_TRUE(world.log().Has(LogLevel::Warning, "Localization: unknown language \"Klingon\""));
    EXPECT_EQ(loc.language(), "German");
    EXPECT_EQ(broadcasts, 1);
}

TEST_F(LocalizationTest, TablesWithoutLanguagesAreRefused) {
    Localization& other = Localization::Of(world);
    other.Clear();
    EXPECT_FALSE(other.LoadCSV("just one cell\nSkip\n"));
    EXPECT_TRUE(world.log().Contains("no header naming its languages"));
    EXPECT_TRUE(other.knownLanguages().empty());
    EXPECT_EQ(other.language(), "");
    EXPECT_EQ(other.Get("Skip"), "Skip");
    // Tables built in code work the same way.
    other.AddLanguage("French", {{"Skip", "Passer"}});
    // No SetLanguage call is needed: with no language loaded before it, French becomes the current
    // one.
    EXPECT_EQ(other.Get("Skip"), "Passer");
}

}  // namespace
}  // namespace engine
