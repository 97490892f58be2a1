/*
 * Hands the world's localisation the interface's English wording in a single call, as pairs of a
 * key and the text that belongs to it. A text can be reworded here freely, while a changed key has
 * to be changed wherever it is looked up. The sketchbook's wording is set apart from this, by
 * RegisterSketchbookTexts, under the same language name "English"; both places must spell that
 * name alike to fill one language.
 */
#include "content/texts/english.hpp"

#include "engine/ui/localization.hpp"

namespace content {

// The keys in this list are distinct, and they also differ from the sketchbook's, which begin with
// "Sketchbook"; a new key has to keep clear of both sets. Equal texts under different keys, such
// as "TitleScreen" and "TitleScreenButton", are separate entries, so rewording one leaves the
// other as it is.
void RegisterEnglish(engine::World& world) {
    // The FRIENDNAME marker in the two quest texts is passed on literally: nothing here replaces
    // it, so its spelling, angle brackets included, has to match whatever fills it in. The two
    // line breaks after it leave a blank line before the rest of the sentence. The text of
    // "DeleteDataWarning" is two literals that the language joins into one, and the space that
    // ends the first keeps "device." and "It" apart.
    engine::Localization::Of(world).AddLanguage(
        "English", {
                       {"LocalNotification", "Your drawings miss you! Come back and draw a new adventure."},
                       {"StoragePermission", "To keep your drawings safe, please allow access to storage."},
                       {"Allow", "Allow"},
                       {"Exit", "Exit"},
                       {"FullTitle", "The Drawn Adventure"},
                       {"QuestStopFriend", "Stop <FRIENDNAME>\n\nbefore the ink takes the world!"},
                       {"QuestSaveFriend", "Save <FRIENDNAME>\n\nfrom the ink!"},
                       {"AdventureContinues", "The adventure continues..."},
                       {"ReplayIntro", "Replay Intro"},
                       {"LevelSelect", "Level Select"},
                       {"Start", "Start"},
                       {"Credits", "Credits"},
                       {"MysteryMarks", "Mystery Marks"},
                       {"Chapter1Title", "Chapter 1: The Meadow"},
                       {"Chapter2Title", "Chapter 2: The Woods"},
                       {"Chapter3Title", "Chapter 3: The Caves"},
                       {"Chapter4Title", "Chapter 4: The Marsh"},
                       {"Chapter5Title", "Chapter 5: The Peaks"},
                       {"Chapter6Title", "Chapter 6: The Town"},
                       {"Chapter7Title", "Chapter 7: The Castle"},
                       {"Chapter8Title", "Chapter 8: The Ink"},
                       {"Paused", "Paused"},
                       {"Resume", "Resume"},
                       {"Restart", "Restart"},
                       {"TitleScreen", "Title Screen"},
                       {"Settings", "Settings"},
                       {"MusicVolume", "Music"},
                       {"SoundVolume", "Effects"},
                       {"Graphics", "Graphics"},
                       {"Auto", "Auto"},
                       {"Low", "Low"},
                       {"Med", "Med"},
                       {"High", "High"},
                       {"DeleteDataQuestion", "Delete all data?"},
                       {"DeleteDataWarning",
                        "This deletes your progress, your saved drawings and your settings on this device. "
                        "It cannot be undone."},
                       {"Skip", "Skip"},
                       {"Level1AnotherRock", "Another rock in the way!"},
                       {"QuitQuestion", "Quit the game?"},
                       {"AreYouSure", "Are you sure?"},
                       {"HeartRefillQuestion", "Watch a short video to fill your hearts?"},
                       {"HeartRefillDone", "Your hearts are full again!"},
                       {"HeartRefillFailed", "Watch the whole video to fill your hearts."},
                       {"NoThanks", "No thanks"},
                       {"WatchVideo", "Watch"},
                       {"OK", "OK"},
                       {"FigureWalkRock", "A rock in my way! Time for the pickaxe."},
                       {"Continue", "Continue"},
                       {"TitleScreenButton", "Title Screen"},
                       {"DeathGeneric", "You were beaten!"},
                       {"DeathInk", "The ink swallowed you!"},
                       {"DeathRat", "A rat got you!"},
                       {"DeathFlameRock", "A flaming rock hit you!"},
                       {"DeathDrill", "The drill got you!"},
                       {"DeathSword", "A sword struck you down!"},
                       {"DeathEvil", "Your friend turned on you!"},
                       {"DeathInkDestroy", "The ink tore you apart!"},
                       {"DeathFire", "You were burnt!"},
                   });
}

}  // namespace content
