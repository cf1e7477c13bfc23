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
    const std::string file = directory + "/" + commentary::moduleFileName(kPdfModule);
    auto fail = [&](const std::string& reason) {
        if (utf8Error) *utf8Error = reason;
        return false;
    };
    // Kept loaded for the rest of the run: Qt, once started, is not unloaded cleanly.
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        // dlerror() says why in English: the reason, a missing file or one that is no module of
        // ours, in Russian words instead.
        const bool present = ::access(file.c_str(), F_OK) == 0;
        return fail("не удается загрузить модуль " + file + ": " +
                    (present ? std::string("Файл поврежден или не подходит") : text::systemErrorText(errno)));
    }
    const auto entry = reinterpret_cast<LexaroWritePdf>(::dlsym(module, kPdfExport));
    if (!entry) return fail("в модуле " + file + " нет функции " + kPdfExport);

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
