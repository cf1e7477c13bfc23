/*
 * Turns an errno value into a Russian phrase by searching a constant table from top to bottom and
 * falls back to the bare number, so every int, negative ones included, yields a non-empty text.
 */
#include "text/system_error.h"

#include <cerrno>

namespace lexaro::text {
namespace {

// A row owns nothing: text points to a string literal, which lives as long as the program.
struct Reason {
    int number;
    const char* text;
};

// The reasons a file or a module can fail for, worded as the system's own Russian messages.
constexpr Reason kReasons[] = {
    {EPERM, "Операция не позволена"},
    {ENOENT, "Нет такого файла или каталога"},
    {EINTR, "Прерван системный вызов"},
    {EIO, "Ошибка ввода-вывода"},
    {ENXIO, "Нет такого устройства или адреса"},
    {EBADF, "Неправильный дескриптор файла"},
    {EAGAIN, "Ресурс временно недоступен"},
    {ENOMEM, "Недостаточно памяти"},
    {EACCES, "Отказано в доступе"},
    {EBUSY, "Устройство или ресурс заняты"},
    {EEXIST, "Файл существует"},
    {EXDEV, "Ссылка между разными устройствами"},
    {ENODEV, "Нет такого устройства"},
    {ENOTDIR, "Это не каталог"},
    {EISDIR, "Это каталог"},
    {EINVAL, "Недопустимый аргумент"},
    {ENFILE, "Слишком много открытых файлов в системе"},
    {EMFILE, "Слишком много открытых файлов"},
    {ETXTBSY, "Текстовый файл занят"},
    {EFBIG, "Файл слишком велик"},
    {ENOSPC, "На устройстве не осталось свободного места"},
    {ESPIPE, "Недопустимое смещение"},
    {EROFS, "Файловая система доступна только для чтения"},
    {EMLINK, "Слишком много ссылок"},
    {EPIPE, "Обрыв канала"},
    {ENAMETOOLONG, "Слишком длинное имя файла"},
    {ELOOP, "Слишком много уровней символьных ссылок"},
    {EOVERFLOW, "Значение слишком велико для этого типа данных"},
    {EDQUOT, "Превышена дисковая квота"},
    {ESTALE, "Устаревший дескриптор файла"},
};

}  // namespace

std::string systemErrorText(int errorNumber) {
    // The first row with the number wins, so a second row for the same value would never be
    // reached; this matters for errno names that share a value on some platforms, as EAGAIN and
    // EWOULDBLOCK do on Linux.
    for (const Reason& reason : kReasons)
        if (reason.number == errorNumber) return reason.text;
    // Zero has no row either and gives "Системная ошибка 0".
    return "Системная ошибка " + std::to_string(errorNumber);
}

}  // namespace lexaro::text
