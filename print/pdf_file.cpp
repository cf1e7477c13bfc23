#include "print/pdf_file.h"

#include <array>
#include <cerrno>
#include <dlfcn.h>
#include <unistd.h>

#include "commentary/module_loader.h"
#include "print/pdf_module_abi.h"
#include "text/system_error.h"

namespace lexaro::print {

bool writePdfThroughModule(const std::string& directory, const std::vector<PrintedChapter>& chapters,
                           const std::string& utf8Path, std::string* utf8Error) {
    auto fail = [&](const std::string& reason) {
        if (utf8Error) *utf8Error = reason;
        return false;
    };
    // Checked as the text modules are: a module cut short would kill the loader with SIGBUS, a
    // FIFO in its place would stall it. Kept loaded for the rest of the run: Qt, once started, is
    // not unloaded cleanly.
    std::string fileName;
    void* module = commentary::loadCheckedModule(directory, kPdfModule, fileName);
    const std::string file = directory + "/" + fileName;
    if (!module) {
        // dlerror() would say why in English: a missing file gets the system's reason in Russian
        // words, anything else (not a regular file, cut short, not ours) one sentence.
        const bool present = ::access(file.c_str(), F_OK) == 0;
        return fail("не удается загрузить модуль " + file + ": " +
                    (present ? std::string("Файл поврежден или не подходит") : text::systemErrorText(ENOENT)));
    }
    void* function = nullptr;
    if (commentary::findOwnFunction(module, kPdfExport, function) != commentary::Export::Function)
        return fail("в модуле " + file + " нет функции " + kPdfExport);
    const auto entry = reinterpret_cast<LexaroWritePdf>(function);

    std::vector<std::vector<LexaroPdfVerse>> verses;
    std::vector<LexaroPdfChapter> passed;
    verses.reserve(chapters.size());
    for (const auto& chapter : chapters) {
        auto& own = verses.emplace_back();
        for (const auto& verse : chapter.verses) own.push_back({verse.number, verse.body.c_str()});
        passed.push_back({chapter.heading.c_str(), own.data(), static_cast<int>(own.size())});
    }
    std::array<char, 1024> reason{};
    if (entry(passed.data(), static_cast<int>(passed.size()), utf8Path.c_str(), reason.data(),
              static_cast<int>(reason.size())) == 1)
        return true;
    return fail(reason.data());
}

}  // namespace lexaro::print
