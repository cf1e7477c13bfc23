// A module that gets every part of a text export wrong, for the tests of the module loader:
// each export breaks one rule a sound module keeps. Built only for the tests.

#include "commentary/module_abi.h"

namespace {

const char kGood[] = "Слово";
const char kBadUtf8[] = "\xD0\x9F\xFF\xFE bad";  // a lone continuation and bytes UTF-8 never uses

const LexaroTextStream kGoodStream{LEXARO_TEXT_STREAM_VERSION, LEXARO_TEXT_PLAIN, kGood, sizeof kGood - 1};
const LexaroTextStream kNullData{LEXARO_TEXT_STREAM_VERSION, LEXARO_TEXT_PLAIN, nullptr, 10};
const LexaroTextStream kHuge{LEXARO_TEXT_STREAM_VERSION, LEXARO_TEXT_PLAIN, kGood, 1ull << 40};
const LexaroTextStream kPastItsEnd{LEXARO_TEXT_STREAM_VERSION, LEXARO_TEXT_PLAIN, kGood, 64ull * 1024 * 1024 - 1};
const LexaroTextStream kBadText{LEXARO_TEXT_STREAM_VERSION, LEXARO_TEXT_PLAIN, kBadUtf8, sizeof kBadUtf8 - 1};
const LexaroTextStream kWrongVersion{99, LEXARO_TEXT_PLAIN, kGood, sizeof kGood - 1};
const LexaroTextStream kWildPointer{LEXARO_TEXT_STREAM_VERSION, LEXARO_TEXT_PLAIN, reinterpret_cast<const char*>(0x10),
                                    4};

}  // namespace

#define LEXARO_EXPORT extern "C" __attribute__((visibility("default")))

LEXARO_EXPORT const LexaroTextStream* _readGood() { return &kGoodStream; }
LEXARO_EXPORT const LexaroTextStream* _readNothing() { return nullptr; }
LEXARO_EXPORT const LexaroTextStream* _readNullData() { return &kNullData; }
LEXARO_EXPORT const LexaroTextStream* _readHuge() { return &kHuge; }
LEXARO_EXPORT const LexaroTextStream* _readPastItsEnd() { return &kPastItsEnd; }
LEXARO_EXPORT const LexaroTextStream* _readBadText() { return &kBadText; }
LEXARO_EXPORT const LexaroTextStream* _readWrongVersion() { return &kWrongVersion; }
LEXARO_EXPORT const LexaroTextStream* _readWildPointer() { return &kWildPointer; }
// A stream whose bytes lie on the stack, outside the module (and gone once it returns).
LEXARO_EXPORT const LexaroTextStream* _readFromStack() {
    char text[] = "stack";
    static LexaroTextStream stream{LEXARO_TEXT_STREAM_VERSION, LEXARO_TEXT_PLAIN, nullptr, 5};
    stream.data = text;
    return &stream;
}
// The stream itself points outside the module.
LEXARO_EXPORT const LexaroTextStream* _readStreamOutside() { return reinterpret_cast<const LexaroTextStream*>(0x1000); }
// Exports that are data, not functions; named as a real text and as the map export, so that
// lexaro-cli and the map loader reach them in a copy of this module named as the real one.
LEXARO_EXPORT const LexaroTextStream _readDidahe = kGoodStream;
LEXARO_EXPORT const char _ShowMap[] = "not code";
