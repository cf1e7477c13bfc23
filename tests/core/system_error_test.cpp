/*
 * Checks that systemErrorText() words the error numbers a file operation may give in Russian, and
 * falls back to a general phrase with the number for those it does not know.
 */
#include "text/system_error.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include "text/utf8.h"

namespace lexaro::text {
namespace {

TEST(SystemError, NamesTheReasonsInRussian) {
    EXPECT_EQ(systemErrorText(ENOENT), "Нет такого файла или каталога");
    EXPECT_EQ(systemErrorText(EACCES), "Отказано в доступе");
    EXPECT_EQ(systemErrorText(ENOSPC), "На устройстве не осталось свободного места");
    // Numbers that name no error, negative ones included, keep their value in the text.
    EXPECT_EQ(systemErrorText(-1), "Системная ошибка -1");
    EXPECT_EQ(systemErrorText(99999), "Системная ошибка 99999");
}

// Whatever a file or a module may fail with is worded in Russian, never in the C locale's English.
TEST(SystemError, EveryReasonOfAFileIsRussian) {
    for (int number : {EPERM,  ENOENT, EINTR,  EIO,     ENXIO,  EBADF,        EAGAIN, ENOMEM,    EACCES,  EBUSY,
                       EEXIST, EXDEV,  ENODEV, ENOTDIR, EISDIR, EINVAL,       ENFILE, EMFILE,    ETXTBSY, EFBIG,
                       ENOSPC, ESPIPE, EROFS,  EMLINK,  EPIPE,  ENAMETOOLONG, ELOOP,  EOVERFLOW, EDQUOT,  ESTALE}) {
        const std::string text = systemErrorText(number);
        EXPECT_TRUE(utf8::isValid(text)) << number;
        // The general phrase here would mean that the number has no wording of its own.
        EXPECT_EQ(text.find("Системная ошибка"), std::string::npos) << number << " " << std::strerror(number);
        EXPECT_EQ(text.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos)
            << number;
        // Catches a system message passed through unchanged, even one without Latin letters.
        EXPECT_NE(text, std::strerror(number)) << number;
    }
}

}  // namespace
}  // namespace lexaro::text
