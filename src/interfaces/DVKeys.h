/*
 * Translates a device key code into the bit mask that the canvas key sets store. CanvasShared
 * passes raw codes through getKeyState on press and release, then tests the result with a bitwise
 * and. Since a press and its release of one code give the same mask, the release clears exactly
 * the bits which that press put into the held set. The work is constexpr and keeps no state.
 */
#pragma once
// Device key codes and the key bits they set. The masks are the `key*` masks
// of the layout constants; a code maps to at most one mask, and every code,
// mapped or not, also sets the sign bit `keyANY`.
#include <array>
#include <cstdint>
#include <utility>

#include "constants/Codes.h"

// A constant here has no effect on the masks until it also has a row in getKeyState. Several have
// none, such as pdKeyLEFTSOFT, pdKeyBACK, pdKeyWALKMAN and pdKeyLock, so pdKeyBACK (103) gives
// keyANY alone.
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

// The mask a device key code sets, with `keyANY` added; an unknown code gives
// `keyANY` alone.
constexpr int getKeyState(int code) {
    using C = Codes;
    // The array size is written out: a new row needs 34 raised too, or the code does not compile.
    // Codes must stay distinct, because the search stops at the first match and a second row for
    // the same code would never be reached.
    constexpr std::array<std::pair<int, int>, 34> table{{
        {DVKeys::pdKeyUP, C::keyUP},
        {DVKeys::pdKeyDOWN, C::keyDOWN},
        {DVKeys::pdKeyLEFT, C::keyLEFT},
        {DVKeys::pdKeyRIGHT, C::keyRIGHT},
        {DVKeys::pdKeyFIRE, C::keyFIRE},
        {DVKeys::pdKeyRIGHTSOFT, C::keyRIGHTSOFT},
        {DVKeys::pdKey0, C::keyNUM0},
        {DVKeys::pdKey1, C::keyNUM1},
        {DVKeys::pdKey2, C::keyNUM2},
        {DVKeys::pdKeyT, C::keyT},
        {DVKeys::pdKey3, C::keyNUM3},
        {DVKeys::pdKey4, C::keyNUM4},
        {DVKeys::pdKey5, C::keyNUM5},
        {DVKeys::pdKey6, C::keyNUM6},
        {DVKeys::pdKey7, C::keyNUM7},
        {DVKeys::pdKey8, C::keyNUM8},
        {DVKeys::pdKey9, C::keyNUM9},
        {DVKeys::pdKeySTAR, C::keySTAR},
        {DVKeys::pdKeyPOUND, C::keyPOUND},
        {DVKeys::pdKeyJ, C::keyJ},
        {DVKeys::pdKeyVolUp, C::keyBBVOLUP},
        {DVKeys::pdKeyVolDown, C::keyBBVOLDOWN},
        {DVKeys::pdKeyMENU, C::keyMENU},
        {DVKeys::pdKeySPACE, C::keySPACE},
        {DVKeys::pdKeyBACKSPACE, C::keyBACKSPACE},
        {DVKeys::pdKeyENTER, C::keyENTER},
        {DVKeys::pdKeyALT, C::keyALT},
        {DVKeys::pdKeyEND, C::keyEND},
        {DVKeys::pdKeyESCAPE, C::keyESCAPE},
        {DVKeys::pdKeySEND, C::keySEND},
        {DVKeys::pdKeyDELETE, C::keyDELETE},
        // pdKeyP has the same value as pdKeySELECT, so both give keySELECT.
        {DVKeys::pdKeySELECT, C::keySELECT},
        {DVKeys::pdKeyQ, C::keyQ},
        {DVKeys::pdkeyDial, C::keyDial},
    }};
    // Starting from keyANY means the result is never zero, even for an unknown code. As that is
    // the sign bit, the result is negative: test masks with != 0, not > 0.
    int mask = C::keyANY;
    // For code 112 the scan passes the rows before it, meets pdKeySELECT and returns keyANY |
    // keySELECT.
    for (const auto& [c, m] : table) {
        if (c == code) {
            mask |= m;
            break;
        }
    }
    return mask;
}
