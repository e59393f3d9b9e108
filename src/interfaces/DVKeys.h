#pragma once
// Device key codes and the key bits they set. The masks are fixed numbers, the
// same on every screen size; a code maps to at most one mask, and every code,
// mapped or not, also sets the sign bit `keyANY`.
#include <array>
#include <cstdint>
#include <utility>

struct DVKeys {
    static constexpr int pdKeyUP = 1;
    static constexpr int pdKeyDOWN = 6;
    static constexpr int pdKeyLEFT = 2;
    static constexpr int pdKeyRIGHT = 5;
    static constexpr int pdKeyFIRE = 10;
    static constexpr int pdKeyLEFTSOFT = -6;
    static constexpr int pdKeyRIGHTSOFT = 0x1000016;
    static constexpr int pdKey0 = 48;
    static constexpr int pdKey1 = 119;
    static constexpr int pdKey2 = 0x540000;
    static constexpr int pdKeyT = 116;
    static constexpr int pdKey3 = 114;
    static constexpr int pdKey4 = 0x440000;
    static constexpr int pdKey5 = 100;
    static constexpr int pdKey6 = 0x4A0000;
    static constexpr int pdKey7 = 122;
    static constexpr int pdKey8 = 0x420000;
    static constexpr int pdKey9 = 99;
    static constexpr int pdKeySTAR = 97;
    static constexpr int pdKeyPOUND = 137;
    static constexpr int pdKeyJ = 106;
    static constexpr int pdKeyVolUp = 150;
    static constexpr int pdKeyVolDown = 151;
    static constexpr int pdKeyWALKMAN = -22;
    static constexpr int pdKeyBACK = 103;
    static constexpr int pdKeyMENU = 149;
    static constexpr int pdKeySPACE = 32;
    static constexpr int pdKeyBACKSPACE = 11;
    static constexpr int pdKeyENTER = 856;
    static constexpr int pdKeyALT = 558;
    static constexpr int pdKeyEND = 0x120000;
    static constexpr int pdKeyESCAPE = 600;
    static constexpr int pdKeySEND = 561;
    static constexpr int pdKeySHIFT_LEFT = 562;
    static constexpr int pdKeySHIFT_RIGHT = 563;
    static constexpr int pdKeyDELETE = 8;
    static constexpr int pdKeySELECT = 112;
    static constexpr int pdKeyQ = 113;
    static constexpr int pdKeyP = 112;
    static constexpr int pdkeyDial = 0x110000;
    static constexpr int pdKeyLock = 268632064;
};

// The key masks by bit number, as the layout constants also name them.
namespace keybits {
constexpr int bit(int n) {
    return static_cast<int>(1u << n);
}
constexpr int keyUP = bit(0);
constexpr int keyDOWN = bit(1);
constexpr int keyRIGHT = bit(2);
constexpr int keyLEFT = bit(3);
constexpr int keyFIRE = bit(4);
constexpr int keyNUM0 = bit(5);
constexpr int keySTAR = bit(15);
constexpr int keyPOUND = bit(16);
constexpr int keyLEFTSOFT = bit(17);
constexpr int keyRIGHTSOFT = bit(18);
constexpr int keyMENU = bit(21);
constexpr int keySPACE = bit(22);
constexpr int keyBACKSPACE = bit(23);
constexpr int keyENTER = bit(24);
constexpr int keyALT = bit(25);
constexpr int keyEND = bit(26);
constexpr int keyESCAPE = bit(27);
constexpr int keySEND = bit(28);
constexpr int keyDELETE = bit(29);
constexpr int keySELECT = bit(30);
constexpr int keyANY = bit(31);
// These share their bits with the first ten masks.
constexpr int keyB = keyUP;
constexpr int keyT = keyDOWN;
constexpr int keyJ = keyRIGHT;
constexpr int keyQ = keyFIRE;
constexpr int keyBBVOLUP = bit(6);
constexpr int keyBBVOLDOWN = bit(7);
constexpr int keyDial = bit(8);
}  // namespace keybits

// The mask a device key code sets, with `keyANY` added; an unknown code gives
// `keyANY` alone.
constexpr int getKeyState(int code) {
    using namespace keybits;
    constexpr std::array<std::pair<int, int>, 34> table{{
        {DVKeys::pdKeyUP, keyUP},
        {DVKeys::pdKeyDOWN, keyDOWN},
        {DVKeys::pdKeyLEFT, keyLEFT},
        {DVKeys::pdKeyRIGHT, keyRIGHT},
        {DVKeys::pdKeyFIRE, keyFIRE},
        {DVKeys::pdKeyRIGHTSOFT, keyRIGHTSOFT},
        {DVKeys::pdKey0, keyNUM0},
        {DVKeys::pdKey1, bit(6)},
        {DVKeys::pdKey2, bit(7)},
        {DVKeys::pdKeyT, keyT},
        {DVKeys::pdKey3, bit(8)},
        {DVKeys::pdKey4, bit(9)},
        {DVKeys::pdKey5, bit(10)},
        {DVKeys::pdKey6, bit(11)},
        {DVKeys::pdKey7, bit(12)},
        {DVKeys::pdKey8, bit(13)},
        {DVKeys::pdKey9, bit(14)},
        {DVKeys::pdKeySTAR, keySTAR},
        {DVKeys::pdKeyPOUND, keyPOUND},
        {DVKeys::pdKeyJ, keyJ},
        {DVKeys::pdKeyVolUp, keyBBVOLUP},
        {DVKeys::pdKeyVolDown, keyBBVOLDOWN},
        {DVKeys::pdKeyMENU, keyMENU},
        {DVKeys::pdKeySPACE, keySPACE},
        {DVKeys::pdKeyBACKSPACE, keyBACKSPACE},
        {DVKeys::pdKeyENTER, keyENTER},
        {DVKeys::pdKeyALT, keyALT},
        {DVKeys::pdKeyEND, keyEND},
        {DVKeys::pdKeyESCAPE, keyESCAPE},
        {DVKeys::pdKeySEND, keySEND},
        {DVKeys::pdKeyDELETE, keyDELETE},
        // pdKeyP has the same value as pdKeySELECT, so both give keySELECT.
        {DVKeys::pdKeySELECT, keySELECT},
        {DVKeys::pdKeyQ, keyQ},
        {DVKeys::pdkeyDial, keyDial},
    }};
    int mask = keyANY;
    for (const auto& [c, m] : table) {
        if (c == code) {
            mask |= m;
            break;
        }
    }
    return mask;
}
