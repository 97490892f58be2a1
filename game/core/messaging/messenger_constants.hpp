/*
 * Gives compile-time names to two separate sets of strings: channel keys, which Messenger uses to
 * find a list of handlers, and texts, which travel in a Message. The bus compares keys exactly and
 * does not look at the text, so telling texts apart is left to the handlers. It does not check
 * keys against this list either: a misspelt key opens a new channel on Subscribe and reaches
 * nobody on Publish, with no error in either case.
 */
#pragma once
// The channels and message texts of the message bus. The content publishes and listens on them by
// these exact strings (all lower case but "fatBird"), so they never change.

namespace game {

// The members are pointers to literals, so == between two of them compares addresses. Compare them
// with the std::string in Message::message, which compares characters.
struct MessengerConstants {
    // Channels.
    static constexpr const char* KeyBushling = "bushling";
    // Not a sub-channel of "bushling": keys match whole, so a handler on "bushling" hears nothing
    // published here.
    static constexpr const char* KeyBushlingEvil = "bushlingevil";
    static constexpr const char* KeyCamera = "camera";
    static constexpr const char* KeyCutscene = "cutscene";
    static constexpr const char* KeyCheckpoint = "checkpoint";
    static constexpr const char* KeyHeartContainer = "heartcontainer";
    static constexpr const char* KeyNPC = "npc";
    static constexpr const char* KeyChef = "chef";
    static constexpr const char* KeyFarmer = "farmer";
    static constexpr const char* KeyFisherman = "fisherman";
    // Spelled the same as MessageMiner. The two do not clash, because one selects the handler list
    // and the other is only read by handlers.
    static constexpr const char* KeyMiner = "miner";
    static constexpr const char* KeyScientist = "scientist";
    static constexpr const char* KeyRat = "rat";
    static constexpr const char* KeyTree = "tree";
    static constexpr const char* KeyMetalTree = "metaltree";
    // The level channels are four unrelated keys and the bus has no wildcard, so a listener for
    // all four levels needs four subscriptions.
    static constexpr const char* KeyLevel1 = "level1";
    static constexpr const char* KeyLevel2 = "level2";
    static constexpr const char* KeyLevel3 = "level3";
    static constexpr const char* KeyLevel4 = "level4";
    static constexpr const char* KeyPlayer = "player";
    static constexpr const char* KeyPitRat = "pitrat";
    static constexpr const char* KeyFriend = "friend";
    static constexpr const char* KeyToggleActive = "toggleactive";
    static constexpr const char* KeyChangeHand = "changehand";
    static constexpr const char* KeyLoadLevel = "loadlevel";
    static constexpr const char* KeyShowFX = "showfx";
    static constexpr const char* KeySpeech = "speech";
    static constexpr const char* KeyWire = "wire";
    static constexpr const char* KeyCaveIn = "cavein";
    static constexpr const char* KeyDestroy = "destroy";
    static constexpr const char* KeyEgg = "egg";
    static constexpr const char* KeyGoblink = "goblink";
    // Starts with a capital F, and the lookup is case-sensitive: "flash" would be a different
    // channel.
    static constexpr const char* KeyFlash = "Flash";
    static constexpr const char* KeyFence = "fence";
    // The capital B is part of the key, so "fatbird" would not find these handlers.
    static constexpr const char* KeyFatBird = "fatBird";
    static constexpr const char* KeyDragon = "dragon";
    static constexpr const char* KeyPiranha = "piranha";

    // Message texts.
    static constexpr const char* MessageAction = "action";
    static constexpr const char* MessageAppear = "appear";
    // The puzzle number is part of the text, since a Message has no field for a parameter. Another
    // puzzle would need its own pair of show and hide texts.
    static constexpr const char* MessageShowPuzzle1 = "showpuzzle1";
    static constexpr const char* MessageShowPuzzle2 = "showpuzzle2";
    static constexpr const char* MessageHidePuzzle1 = "hidepuzzle1";
    static constexpr const char* MessageHidePuzzle2 = "hidepuzzle2";
    static constexpr const char* MessageReelIn = "reelin";
    static constexpr const char* MessageJump = "jump";
    static constexpr const char* MessageGlow = "glow";
    static constexpr const char* MessageGrow = "grow";
    static constexpr const char* MessageShow = "show";
    static constexpr const char* MessageKill = "kill";
    // Differs from MessageKill by its ending alone, so handlers must compare the whole text, not a
    // prefix.
    static constexpr const char* MessageKilled = "killed";
    static constexpr const char* MessageSafe = "safe";
    static constexpr const char* MessageComplete = "complete";
    static constexpr const char* MessageDestroyed = "destroyed";
    static constexpr const char* MessageWateringCan = "wateringcan";
    static constexpr const char* MessageStickmanSet = "stickmanset";
    static constexpr const char* MessageChangeProjection = "changeprojection";
    static constexpr const char* MessageFadeOut = "fadeout";
    static constexpr const char* MessageFadeIn = "fadein";
    static constexpr const char* MessageCollected = "collected";
    // The value puts the verb first, unlike the name; search the content for "enablecollider" or
    // "disablecollider".
    static constexpr const char* MessageColliderEnable = "enablecollider";
    static constexpr const char* MessageColliderDisable = "disablecollider";
    static constexpr const char* MessageFallHole = "fallhole";
    // The value cannot be worked out from the name, so use the constant instead of typing the
    // text.
    static constexpr const char* MessageToggleOffSpeechAnim = "toggleoffsba";
    static constexpr const char* MessageToggleOffSpeechTrigger = "toggleoffspeechtrigger";
    static constexpr const char* MessageFollowPlayer = "followplayer";
    static constexpr const char* MessageStopFollow = "stopfollow";
    static constexpr const char* MessageSwitchActiveHand = "switchactivehand";
    static constexpr const char* MessageSpeechBubbleShowSpecial = "speechbubbleshowspecial";
    static constexpr const char* MessageSpeechBubbleHide = "speechbubblehide";
    static constexpr const char* MessageDrainPond = "drainpond";
    static constexpr const char* MessageCarrot = "carrot";
    static constexpr const char* MessageCoal = "coal";
    static constexpr const char* MessageMiner = "miner";
    static constexpr const char* MessageWake = "wake";
    static constexpr const char* MessageWakeDistance = "wakedistance";
    static constexpr const char* MessageStart = "start";
    static constexpr const char* MessageFreed = "freed";
    static constexpr const char* MessageBoss = "boss";
    static constexpr const char* MessageChop = "chop";
    static constexpr const char* MessageInkBall = "inkball";
    static constexpr const char* MessageInstructionFinished = "instructionfinished";
    static constexpr const char* MessageRestoreAudioListener = "restoreaudiolistener";
};

}  // namespace game
