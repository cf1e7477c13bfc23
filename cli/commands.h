#pragma once
// The commands of lexaro-cli. Each writes UTF-8 to out, complaints to err, and returns the exit code.

#include <iosfwd>
#include <string>
#include <vector>

namespace lexaro {
class ProgramData;  // the program's data, made once by main and read by every command
}
namespace lexaro::cli {

using Arguments = std::vector<std::string>;

int whereCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
int booksCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
int gotoCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
int findCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
int searchCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
int parallelsCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
int bookmarksCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
int settingsCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
int verseCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
int readCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
int moduleCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
int stepCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
int readingsCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
int pdfCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
int notesCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
int textsCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
int compareCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err);
// read --text NAME: the reference's verses in that text, each beside the reader's address.
int readTextCommand(const ProgramData& data, const std::string& name, const Arguments& reference, std::ostream& out,
                    std::ostream& err);

}  // namespace lexaro::cli
