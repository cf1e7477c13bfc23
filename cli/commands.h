#pragma once
// The commands of lexaro-cli. Each writes UTF-8 to out, complaints to err, and returns the exit code.

#include <iosfwd>
#include <string>
#include <vector>

namespace lexaro::cli {

using Arguments = std::vector<std::string>;

int whereCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int booksCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int gotoCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int findCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int searchCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int parallelsCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int bookmarksCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int settingsCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int verseCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int readCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int moduleCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int stepCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int readingsCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int pdfCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int textsCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int compareCommand(const Arguments& args, std::ostream& out, std::ostream& err);
// read --text NAME: the reference's verses in that text, each beside the reader's address.
int readTextCommand(const std::string& name, const Arguments& reference, std::ostream& out, std::ostream& err);

}  // namespace lexaro::cli
