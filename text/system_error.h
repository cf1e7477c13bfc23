#pragma once
// The system's reasons for a failure in Russian words, for the messages of the reader and of the
// terminal alike: strerror speaks the language of the C locale, which is English for a program
// that never sets one, and a Russian message must not end in English.

#include <string>

namespace lexaro::text {

// The reason errno gives, in UTF-8 and beginning with a capital, as "Нет такого файла или
// каталога"; a code the table lacks is named by its number ("Системная ошибка 999").
std::string systemErrorText(int errorNumber);

}  // namespace lexaro::text
