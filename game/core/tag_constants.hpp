/*
 * Gives the object tags one shared spelling as compile-time constants.
 */
#pragma once
// The object tags the code compares with; content tags its scene objects with these exact strings.
namespace game {

// These are plain char pointers: == compares the text when the other side is a string class, but
// between two char pointers it compares addresses. A changed spelling still compiles and simply
// stops matching the tags in the content.
struct TagConstants {
    static constexpr const char* Player = "Player";
    static constexpr const char* Farmer = "Farmer";
    static constexpr const char* Scientist = "Scientist";
    static constexpr const char* LeafContainer = "LeafContainer";
    static constexpr const char* WireContainer = "WireContainer";
    static constexpr const char* IceContainer = "IceContainer";
    static constexpr const char* EggContainer = "EggContainer";
    static constexpr const char* CloudContainer = "CloudContainer";
    static constexpr const char* Ink = "Ink";
    static constexpr const char* InkEnemy = "InkEnemy";
    static constexpr const char* CanvasCamera = "CanvasCamera";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Bushling = "Bushling";
    static constexpr const char* Tree = "Tree";
    static constexpr const char* EvilFriend = "EvilFriend";
    static constexpr const char* Terrain = "Terrain";
};

}  // namespace game
