/*
 * Turns bookmarks into an XBEL document and back, and merges those read into the store. Writing is
 * plain string building; reading goes through a small recursive-descent parser that walks the
 * document with one byte position, an element handing over to its content and the content to the
 * elements inside it. A bookmark's address is checked at its start tag, its label is filled in
 * when a title under it closes, and the collected records reach the caller after the whole
 * document has passed. Writer, reader and merge compute a place's reference by the same function.
 */
#include "storage/xbel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <set>

#include "text/cp1251.h"
#include "text/reference.h"
#include "text/utf8.h"

namespace lexaro::storage {
namespace {

// Contains no '#', so the '#' that startBookmark finds in an address with this prefix lies behind
// it.
constexpr std::string_view kScheme = "lexaro:";
// Bounds the recursion between element() and content(), and with it the call stack a deeply nested
// file can use.
constexpr std::size_t kDeepestNesting = 64;

std::string escaped(std::string_view utf8Text) {
    std::string out;
    for (const char c : utf8Text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            // Needed because the writer also puts the result into an href in double quotes.
            case '"': out += "&quot;"; break;
            // Without the cast, the bytes of a Cyrillic letter would be negative where char is
            // signed and would turn into blanks.
            default: out += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
        }
    }
    return out;
}

// Where the first character lies that XML allows nowhere, not even as a reference: the C0
// controls but tab, line feed and carriage return, and U+FFFE and U+FFFF. npos when none.
std::size_t forbiddenCharacter(std::string_view utf8Text) {
    for (std::size_t at = 0; at < utf8Text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(utf8Text[at]);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') return at;
        // U+FFFE is EF BF BE in UTF-8, U+FFFF is EF BF BF. The later substr calls run only once
        // the byte at at + 1 has matched, so they start at the text's size at most and cannot
        // throw.
        if (byte == 0xEF && utf8Text.substr(at + 1, 1) == "\xBF" &&
            (utf8Text.substr(at + 2, 1) == "\xBE" || utf8Text.substr(at + 2, 1) == "\xBF"))
            return at;
    }
    return std::string_view::npos;
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

// A strict reader of the XML an XBEL file uses: elements, attributes, text, the five named
// entities and character references, comments, processing instructions and a document type
// without declarations of its own (so no entity can expand). Anything else is an error.
class XbelParser {
public:
    // Copies neither argument: both must outlive the parser. Position and results are kept in
    // members, so one parser serves one read().
    XbelParser(const text::Scripture& scripture, std::string_view document) : scripture_(scripture), xml_(document) {}

    XbelReading read() {
        XbelReading reading;
        // The size comes first, so that an oversized file costs no scan.
        if (xml_.size() > kLargestXbelFile) return refuse("the file is larger than 4 MiB");
        if (!utf8::isValid(xml_)) return refuse("the file is not UTF-8 text");
        if (const auto at = forbiddenCharacter(xml_); at != std::string_view::npos)
            return refuse("a character XML does not allow at byte " + std::to_string(at));
        // A byte order mark is no blank to skipBlanks and would otherwise stop the prolog.
        // Starting at 3 keeps reported positions counted from the file's first byte.
        if (xml_.starts_with("\xEF\xBB\xBF")) at_ = 3;
        // The chain stops at the first part that fails, which has left its reason in problem_.
        if (!prolog() || !element() || !misc()) return refuse(problem_);
        // A second root element ends up here as well: misc() stops in front of its '<'.
        if (at_ != xml_.size()) return refuse("text after the document's end at byte " + std::to_string(at_));
        if (!sawRoot_) return refuse("no <xbel> element");
        // An untitled bookmark is named as one set at its place would be.
        for (auto& bookmark : bookmarks_)
            if (bookmark.label.empty()) bookmark.label = labelForOffset(scripture_, bookmark.offset);
        // Records are handed over only here, so a refused document returns none of those already
        // collected.
        reading.bookmarks = std::move(bookmarks_);
        return reading;
    }

private:
    // An empty problem would make ok() true, hence the general text in its place.
    XbelReading refuse(std::string problem) { return {{}, problem.empty() ? "not an XBEL file" : problem}; }

    // Keeps the first problem, the one nearest the cause: after characters() fails on a bad
    // entity, element() also reports an unfinished attribute, which is dropped here. Returns false
    // so that callers can return the call itself.
    bool fail(std::string problem) {
        if (problem_.empty()) problem_ = std::move(problem) + " at byte " + std::to_string(at_);
        return false;
    }
    // Relies on at_ being no greater than the document's size, since substr throws beyond it; at
    // the very end it compares with an empty rest.
    bool lookingAt(std::string_view what) const { return xml_.substr(at_).starts_with(what); }
    void skipBlanks() {
        while (at_ < xml_.size() && (xml_[at_] == ' ' || xml_[at_] == '\t' || xml_[at_] == '\n' || xml_[at_] == '\r'))
            ++at_;
    }
    bool skipPast(std::string_view end) {
        const auto found = xml_.find(end, at_);
        // at_ has not moved yet, so the message points at where the markup begins, not at the end
        // of the file.
        if (found == std::string_view::npos) return fail("unfinished markup");
        at_ = found + end.size();
        return true;
    }

    // Comments, processing instructions and blanks.
    bool misc() {
        // Stops at whatever it does not know and still succeeds; the caller decides whether that
        // may stand there. The XML declaration passes as a processing instruction.
        for (;;) {
            skipBlanks();
            if (lookingAt("<!--")) {
                if (!skipPast("-->")) return false;
            } else if (lookingAt("<?")) {
                if (!skipPast("?>")) return false;
            } else {
                return true;
            }
        }
    }

    bool prolog() {
        if (!misc()) return false;
        if (lookingAt("<!DOCTYPE")) {
            const auto end = xml_.find('>', at_);
            if (end == std::string_view::npos) return fail("unfinished document type");
            // In <!DOCTYPE xbel [<!ENTITY a "b">]> the first '>' belongs to the entity, but the
            // '[' stands before it, so the file is refused.
            if (xml_.substr(at_, end - at_).find('[') != std::string_view::npos)
                return fail("a document type with declarations of its own");
            at_ = end + 1;
            if (!misc()) return false;
        }
        return true;
    }

    // Looser than XML, which forbids a digit or hyphen at the start. An empty result means that no
    // name stands here, and callers must check for it.
    std::string name() {
        const std::size_t begin = at_;
        auto nameChar = [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '-' || c == '.' ||
                   static_cast<unsigned char>(c) >= 0x80;
        };
        while (at_ < xml_.size() && nameChar(xml_[at_])) ++at_;
        return std::string(xml_.substr(begin, at_ - begin));
    }

    // Text up to stop, its references decoded.
    std::optional<std::string> characters(char stop) {
        std::string out;
        // Running out of document is no failure here: the text so far is returned, and the caller
        // has to look whether at_ reached the end.
        while (at_ < xml_.size() && xml_[at_] != stop) {
            const char c = xml_[at_];
            if (c == '<') return fail("'<' inside a value"), std::nullopt;
            if (c != '&') {
                out += c;
                ++at_;
                continue;
            }
            const auto end = xml_.find(';', at_);
            // The ';' may stand at most 12 bytes after the '&'. The longest ordinary reference,
            // &#x10FFFF;, has it at 9.
            if (end == std::string_view::npos || end - at_ > 12) return fail("a bad character reference"), std::nullopt;
            const std::string_view entity = xml_.substr(at_ + 1, end - at_ - 1);
            at_ = end + 1;
            if (entity == "amp")
                out += '&';
            else if (entity == "lt")
                out += '<';
            else if (entity == "gt")
                out += '>';
            else if (entity == "quot")
                out += '"';
            else if (entity == "apos")
                out += '\'';
            else if (entity.starts_with('#')) {
                const bool hex = entity.size() > 1 && entity[1] == 'x';
                const std::string_view digits = entity.substr(hex ? 2 : 1);
                std::uint32_t code = 0;
                const auto [end2, error] =
                    std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
                // Surrogates (D800 to DFFF) and numbers above 10FFFF are no characters. Below 0x20
                // the three controls XML allows remain.
                const bool scalar = code >= 0x20 ? (code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF))
                                                 : (code == '\t' || code == '\n' || code == '\r');
                // Comparing end2 refuses digits followed by something else: in "12a" from_chars
                // stops after 12 without an error.
                if (digits.empty() || error != std::errc() || end2 != digits.data() + digits.size() || !scalar)
                    return fail("a bad character reference"), std::nullopt;
                utf8::append(out, code);
            } else {
                return fail("an unknown entity"), std::nullopt;
            }
        }
        return out;
    }

    bool element() {
        if (!lookingAt("<")) return fail("an element expected");
        ++at_;
        const std::string tag = name();
        if (tag.empty()) return fail("an element expected");
        // An empty stack means the root, as element() pushes its tag further down.
        if (stack_.empty()) {
            if (tag != "xbel") return fail("the document is not XBEL (its root is <" + tag + ">)");
            sawRoot_ = true;
        }
        // The root is checked with 0 open elements, so 64 levels pass and an element on the 65th
        // is refused, even one without content.
        if (stack_.size() >= kDeepestNesting) return fail("elements nested too deep");
        std::optional<std::string> href;
        std::set<std::string> attributes;
        for (;;) {
            const std::size_t before = at_;
            skipBlanks();
            if (lookingAt("/>") || lookingAt(">")) break;
            // No blank was skipped and the tag does not end, as between a="1" and b="2" written
            // together.
            if (at_ == before) return fail("a bad start tag");
            const std::string attribute = name();
            skipBlanks();
            if (attribute.empty() || !lookingAt("=")) return fail("a bad attribute");
            ++at_;
            skipBlanks();
            if (!lookingAt("\"") && !lookingAt("'")) return fail("an attribute without quotes");
            const char quote = xml_[at_++];
            // Stops at the same kind of quote that opened the value, so the other kind may stand
            // inside it.
            auto value = characters(quote);
            // characters() also returns a value when the document ends before the closing quote;
            // the second test catches that before at_ moves past the end.
            if (!value || at_ >= xml_.size()) return fail("an unfinished attribute");
            ++at_;
            if (!attributes.insert(attribute).second) return fail("an attribute given twice");
            if (attribute == "href") href = std::move(*value);
        }
        const bool empty = lookingAt("/>");
        at_ += empty ? 2 : 1;
        if (tag == "bookmark") {
            if (!href) return fail("a bookmark without an address");
            // Adds the record before the content is read, so that a title inside finds it as
            // bookmarks_.back().
            if (!startBookmark(*href)) return false;
        }
        // The tag itself is not on the stack yet, so back() is its parent. A folder's title
        // therefore never becomes a label.
        if (tag == "title" && !stack_.empty() && stack_.back() == "bookmark") titleOpen_ = true;
        if (!empty) {
            stack_.push_back(tag);
            if (!content()) return false;
            stack_.pop_back();
        }
        titleOpen_ = false;
        return true;
    }

    // An element's content up to and including its end tag.
    bool content() {
        for (;;) {
            // content() runs with its own element on top of the stack, which makes back() the one
            // still open.
            if (at_ >= xml_.size()) return fail("<" + stack_.back() + "> is not closed");
            // The longer openings are tested before the bare '<', which would match them too.
            if (lookingAt("</")) {
                at_ += 2;
                const std::string tag = name();
                skipBlanks();
                if (tag != stack_.back() || !lookingAt(">"))
                    return fail("</" + tag + "> closes <" + stack_.back() + ">");
                ++at_;
                return true;
            }
            if (lookingAt("<!--")) {
                if (!skipPast("-->")) return false;
            } else if (lookingAt("<![CDATA[")) {
                const std::size_t begin = at_ + 9;
                if (!skipPast("]]>")) return false;
                // In <![CDATA[ab]]> begin is 9 and at_ has become 14, so 14 - 3 - 9 = 2 bytes are
                // taken. References in them stay undecoded, as XML has it.
                if (titleOpen_) title_ += xml_.substr(begin, at_ - 3 - begin);
            } else if (lookingAt("<?")) {
                if (!skipPast("?>")) return false;
            } else if (lookingAt("<")) {
                if (!element()) return false;
                // The child has been popped again, so back() is the enclosing element: a direct
                // child of a bookmark has just ended.
                if (stack_.back() == "bookmark") finishTitle();
            } else {
                // Text that nobody keeps is decoded as well, so a bad reference outside a title
                // also refuses the file.
                auto text = characters('<');
                if (!text) return false;
                if (titleOpen_) title_ += *text;
            }
        }
    }

    bool startBookmark(std::string_view href) {
        // The 1000th bookmark is still taken, the 1001st refuses the file.
        if (bookmarks_.size() >= kMaxXbelBookmarks)
            return fail("more than " + std::to_string(kMaxXbelBookmarks) + " bookmarks");
        // For "lexaro:Ин.3:16#3702642" the '#' is at byte 16, the digits begin at 17 and the
        // reference is the 16 - 7 = 9 bytes between scheme and '#'.
        const auto hash = href.rfind('#');
        if (!href.starts_with(kScheme) || hash == std::string_view::npos)
            return fail("a bookmark whose address is not lexaro:REFERENCE#OFFSET");
        const std::string_view digits = href.substr(hash + 1);
        text::Offset offset = -1;
        // from_chars accepts a minus sign for a signed type, hence the test for a negative offset
        // below.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), offset);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || offset < 0 ||
            offset >= scripture_.size())
            return fail("a bookmark whose offset lies outside the text");
        const std::string reference = cp1251::fromUtf8(href.substr(kScheme.size(), hash - kScheme.size()));
        if (reference != placeReference(scripture_, offset))
            return fail("a bookmark whose reference is not the place of its offset");
        bookmarks_.push_back({static_cast<std::int32_t>(offset), {}});
        // A second title of the previous bookmark may have left its text here; it would otherwise
        // become part of this one's label.
        title_.clear();
        return true;
    }

    // The bookmark's first title is its label, cut to what a record holds.
    void finishTitle() {
        // Runs after every child of a bookmark, so it must do nothing when that child was no title
        // or the label is already set. An empty title leaves the label to the next one, or to
        // read().
        if (!titleOpen_ && !title_.empty() && bookmarks_.back().label.empty()) {
            std::string label = cp1251::fromUtf8(title_);
            // A tab's caption is one line: line breaks and tabs become blanks, as on writing.
            std::replace_if(
                label.begin(), label.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
            // Cut after the conversion, where a character is one byte; cutting the UTF-8 text
            // could split a letter.
            if (label.size() > kMaxLabelLength) label.resize(kMaxLabelLength);
            bookmarks_.back().label = std::move(label);
            title_.clear();
        }
    }

    const text::Scripture& scripture_;
    std::string_view xml_;
    // Byte position in xml_, at most its size.
    std::size_t at_ = 0;
    // Names of the open elements, the root first.
    std::vector<std::string> stack_;
    bool sawRoot_ = false;
    bool titleOpen_ = false;
    // Title text gathered piece by piece, since comments and CDATA sections split it.
    std::string title_;
    std::vector<BookmarkRecord> bookmarks_;
    std::string problem_;
};

}  // namespace

// Changing the form of the result makes files written earlier unreadable, because the reader
// compares their references with what this returns now.
std::string placeReference(const text::Scripture& scripture, text::Offset offset) {
    const text::CaretReference place = text::referenceAt(scripture, offset);
    if (place.book == 0) return {};
    std::string reference = scripture.books().book(place.book).abbreviation;
    if (place.onHeading || place.chapter.empty()) return reference;
    reference += trimmed(place.chapter);
    if (!place.verse.empty()) reference.append(":").append(trimmed(place.verse));
    return reference;
}

std::string writeXbel(const text::Scripture& scripture, const std::vector<BookmarkRecord>& bookmarks) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE xbel PUBLIC \"+//IDN python.org//DTD XML Bookmark Exchange Language 1.0//EN//XML\" "
        "\"http://pyxml.sourceforge.net/topics/dtds/xbel.dtd\">\n"
        "<xbel version=\"1.0\">\n";
    for (const auto& bookmark : bookmarks) {
        // An offset outside the text would be refused on reading. In a text of 4000 an offset of
        // 5000 becomes 3999; the inner max keeps the upper bound at 0 for an empty text. The
        // reference is taken from the corrected offset, so the two match.
        const text::Offset offset =
            std::clamp<text::Offset>(bookmark.offset, 0, std::max<text::Offset>(scripture.size() - 1, 0));
        xml.append("  <bookmark href=\"")
            .append(kScheme)
            .append(escaped(cp1251::toUtf8(placeReference(scripture, offset))))
            .append("#")
            .append(std::to_string(offset))
            .append("\">\n    <title>")
            .append(escaped(cp1251::toUtf8(bookmark.label)))
            .append("</title>\n  </bookmark>\n");
    }
    xml += "</xbel>\n";
    return xml;
}

XbelReading readXbel(const text::Scripture& scripture, std::string_view document) {
    return XbelParser(scripture, document).read();
}

// Two offsets within one verse share a reference and count as the same place. Every bookmark
// raises exactly one of the three counts, so they add up to the list's length.
ImportCount importBookmarks(const text::Scripture& scripture, BookmarkStore& store,
                            const std::vector<BookmarkRecord>& bookmarks) {
    std::set<std::string> there;
    // The store's slots are numbered from 1.
    for (int slot = 1; slot <= store.count(); ++slot) there.insert(placeReference(scripture, store.slot(slot).offset));
    ImportCount count;
    for (const auto& bookmark : bookmarks) {
        std::string reference = placeReference(scripture, bookmark.offset);
        if (there.contains(reference)) {
            ++count.alreadyThere;
        } else if (store.add(bookmark)) {
            ++count.added;
            // Makes a repetition later in the list count as already there. One that did not fit is
            // not entered, so its repetition is tried again.
            there.insert(std::move(reference));
        } else {
            ++count.didNotFit;
        }
    }
    return count;
}

}  // namespace lexaro::storage
