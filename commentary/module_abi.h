#pragma once
/* What the program and its modules share: the stream a text export returns and the two
 * signatures. Plain C, so any compiler can build a module.
 *
 *   text export:  const LexaroTextStream* _readXxx(void);
 *   atlas export: void _ShowMap(const char* name, void* owner);   (owner: the main QWidget*)
 *
 * The stream and the bytes it points at stay valid while the module is loaded; the program
 * copies the text before it releases the module. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LEXARO_TEXT_STREAM_VERSION 1u

typedef struct LexaroTextStream {
    uint32_t version; /* LEXARO_TEXT_STREAM_VERSION */
    uint32_t format;  /* LEXARO_TEXT_HTML or LEXARO_TEXT_PLAIN */
    const char* data; /* UTF-8, not terminated */
    uint64_t size;    /* bytes at data */
} LexaroTextStream;

#define LEXARO_TEXT_PLAIN 0u
#define LEXARO_TEXT_HTML 1u

typedef const LexaroTextStream* (*LexaroReadText)(void);
typedef void (*LexaroShowMap)(const char* name, void* owner);

#ifdef __cplusplus
}
#endif
