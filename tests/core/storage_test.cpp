/*
 * Tries the storage layer on real files in throwaway folders and on records in memory: the
 * bookmark format and store, the settings record, and the reading, replacing, tidying and locking
 * of files beneath them. Format tests go from records to bytes and back. File tests arrange files,
 * links or FIFOs in a TempDir, call a storage function, then check both its answer and what is
 * left in the folder. Several change something process-wide or fork a child, so the order of steps
 * around those calls matters.
 */
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "storage/bookmark_file.h"
#include "storage/bookmark_store.h"
#include "storage/file_io.h"
#include "storage/folder_lock.h"
#include "storage/settings_file.h"
#include "tests/support/fifo_writer.h"
#include "tests/support/file_size_limit.h"
#include "text/cp1251.h"
#include "text/scripture.h"

namespace lexaro::storage {
namespace {

namespace fs = std::filesystem;

// Gives a test a folder of its own and removes it with its contents at the end of the scope, even
// when an ASSERT leaves the test early.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "lexaro-storage-XXXXXX").string();
        // mkdtemp overwrites the six X's in the buffer it is given and returns that buffer, so the
        // pattern has to be a writable string rather than a literal.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ignored;
        // A test may have made the folder read-only, and its entries could then not be deleted, so
        // the owner's rights come back first. The error_code overloads keep the destructor from
        // throwing.
        fs::permissions(path_, fs::perms::owner_all, ignored);
        fs::remove_all(path_, ignored);
    }
    std::string file(const char* name) const { return (fs::path(path_) / name).string(); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The bound is 1 MiB, ample for the small files compared here. The status is dropped, so tests
// about failures call the reading functions directly.
std::string readBytes(const std::string& path) { return readWholeFile(path, 1 << 20).bytes; }

// The stream is a temporary, so it is flushed and closed at the end of the statement and the bytes
// are on file before the caller goes on. An existing file is truncated first.
void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(BookmarkFile, RecordsRoundTripInOrder) {
    // The negative offset and the one near the top of a signed 32-bit number check that sign and
    // high bytes survive the trip.
    const std::vector<BookmarkRecord> bookmarks = {
        {15, cp1251::fromUtf8("Быт. 1  :1")}, {-7, cp1251::fromUtf8("Откр. 22 :21")}, {2000000000, "x"}};
    const std::string bytes = serializeBookmarks(bookmarks);
    ASSERT_EQ(bytes.size(), 3 * kBookmarkRecordSize);
    // Offset 15 is stored as four bytes, lowest first, followed by one byte for the label's
    // length: 0x0A, the ten cp1251 bytes of the first label. The explicit 5 is needed because the
    // literal holds zero bytes.
    EXPECT_EQ(bytes.substr(0, 5), std::string("\x0F\x00\x00\x00\x0A", 5));
    EXPECT_EQ(parseBookmarks(bytes), bookmarks);
    EXPECT_EQ(serializeBookmarks({}), "");
    EXPECT_TRUE(parseBookmarks("").empty());
}

TEST(BookmarkFile, LabelsAreCutTo255AndPartialRecordsGiveWhatTheyHold) {
    const std::string longLabel(300, 'a');
    // The length is a single byte, so 255 is the longest label a record can carry: 4 bytes of
    // offset + 1 of length + 255 of label = 260.
    const std::string bytes = serializeBookmarks({{1, longLabel}});
    EXPECT_EQ(parseBookmarks(bytes).front().label, std::string(255, 'a'));

    // size / 260 rounded half to even: 1.5 records → 2, 2.5 → 2, 0.4 → 0, 0.6 → 1.
    std::string two = serializeBookmarks({{1, "one"}, {2, "two"}});
    EXPECT_EQ(parseBookmarks(two.substr(0, 390)).size(), 2u);
    // 520 + 130 = 650 bytes, or 2.5 records: the half goes to the even number, so the trailing
    // zeros do not become a third bookmark.
    EXPECT_EQ(parseBookmarks(two + std::string(130, '\0')).size(), 2u);
    EXPECT_EQ(parseBookmarks(std::string(104, 'z')).size(), 0u);
    // 400 bytes are about 1.54 records, which rounds to 2. The second record is cut at its byte
    // 140, well past the three letters of its label, so it comes back whole.
    const auto partial = parseBookmarks(two.substr(0, 260 + 140));
    ASSERT_EQ(partial.size(), 2u);
    EXPECT_EQ(partial[1], (BookmarkRecord{2, "two"}));
    // 200 bytes round to one record. Its length byte still says 255, but after the 5 leading bytes
    // just 195 are there, and the label is what remains.
    std::string longTail = serializeBookmarks({{9, std::string(255, 'b')}}).substr(0, 200);
    EXPECT_EQ(parseBookmarks(longTail).front().label, std::string(195, 'b'));
}

TEST(BookmarkStore, KeepsTabsAndSlotsPairedAndNeverPassesTheLastSlot) {
    BookmarkStore store;
    std::vector<BookmarkRecord> many;
    for (int i = 0; i < 170; ++i) {
        std::string label(1, 'b');
        many.push_back({i, label += std::to_string(i)});
    }
    // Of the 170 records the first 150 get slots and tabs, and the other 20 are carried along
    // unseen. The next slot is then 151, past the last, so adding is refused.
    store.load(many);
    EXPECT_EQ(store.count(), 150);
    EXPECT_EQ(store.nextSlot(), 151);
    EXPECT_FALSE(store.add({1, "more"}));
    EXPECT_EQ(store.records(), many);  // the records past the slots are written back too

    // Positions passed to remove count from 0, slots from 1. Position 1 is therefore slot 2, and
    // once it is gone slot 2 holds what was in slot 3, the bookmark with offset 2.
    store.remove(1);
    EXPECT_EQ(store.count(), 149);
    EXPECT_EQ(store.slot(2).offset, 2);
    // The removal freed one slot, so the new bookmark goes into slot 150, ahead of the records
    // kept past the slots.
    EXPECT_TRUE(store.add({500, "new"}));
    EXPECT_EQ(store.slot(150).offset, 500);
    // With 150 bookmarks the valid positions are 0 to 149; one below and one above leave the store
    // as it was.
    store.remove(-1);
    store.remove(150);
    EXPECT_EQ(store.count(), 150);
}

TEST(BookmarkStore, ARenamedBookmarkKeepsItsPlaceAndADeletedOneComesBackWhereItWas) {
    const std::vector<BookmarkRecord> original = {{10, "a"}, {20, "b"}, {30, "c"}};
    const std::string originalBytes = serializeBookmarks(original);
    BookmarkStore store;
    store.load(original);

    // Position 1 from zero is slot 2 from one. The offset stays 20, so a rename touches the label
    // alone.
    EXPECT_TRUE(store.rename(1, cp1251::fromUtf8("Нагорная проповедь")));
    EXPECT_EQ(store.slot(2), (BookmarkRecord{20, cp1251::fromUtf8("Нагорная проповедь")}));
    EXPECT_TRUE(store.rename(2, std::string(300, 'x')));
    EXPECT_EQ(store.slot(3).label, std::string(255, 'x'));  // what a record holds
    // Three bookmarks have positions 0 to 2, so 3 and -1 are both refused.
    EXPECT_FALSE(store.rename(3, "past the tabs"));
    EXPECT_FALSE(store.rename(-1, "before them"));
    // The old labels go back on, because the loop below compares the store with the original
    // bytes.
    EXPECT_TRUE(store.rename(1, "b"));
    EXPECT_TRUE(store.rename(2, "c"));

    struct Case {
        int removed;
    } cases[] = {{0}, {1}, {2}};
    // First, middle and last place in turn. Every round ends with the store as it began, so the
    // next one can start from the same three bookmarks.
    for (const Case& c : cases) {
        const auto taken = store.remove(c.removed);
        ASSERT_TRUE(taken);
        EXPECT_EQ(*taken, original[static_cast<std::size_t>(c.removed)]);
        EXPECT_EQ(store.count(), 2);
        EXPECT_TRUE(store.restore(c.removed, *taken));
        EXPECT_EQ(serializeBookmarks(store.records()), originalBytes) << c.removed;  // byte for byte
    }
    EXPECT_FALSE(store.remove(3));

    // Brought back after the tabs have shrunk, it goes last; with every slot taken, nowhere.
    const auto first = store.remove(0);
    // Two removals from the front leave just "c". Position 2 is now past the end, so "a" lands
    // straight after it, in slot 2.
    store.remove(0);
    EXPECT_TRUE(store.restore(2, *first));
    EXPECT_EQ(store.slot(2), original[0]);
    std::vector<BookmarkRecord> full(150, BookmarkRecord{1, "f"});
    store.load(full);
    // The refusal must leave the records alone: putting the bookmark in and pushing the last one
    // out would lose a bookmark.
    EXPECT_FALSE(store.restore(0, original[0]));
    EXPECT_EQ(store.records(), full);
}

TEST(BookmarkStore, LabelsOfNewBookmarks) {
    const auto& bible = text::Scripture::bible();
    // Offset 0 is in the book's heading, which has no verse, so the label stops after the colon.
    EXPECT_EQ(cp1251::toUtf8(labelForOffset(bible, 0)), "Быт. 1:");
    EXPECT_EQ(cp1251::toUtf8(labelForOffset(bible, bible.line(2).start)), "Быт. 1  :1");
    // Offsets outside the text are brought to its nearer end: -50 gives the same label as 0, and 1
    // << 30 that of the last verse.
    EXPECT_EQ(cp1251::toUtf8(labelForOffset(bible, -50)), "Быт. 1:");
    EXPECT_EQ(cp1251::toUtf8(labelForOffset(bible, 1 << 30)), "Откр. 22 :21");
    // The place is looked up by its words, so the test does not depend on a fixed offset in the
    // text.
    const auto lastPsalm = static_cast<text::Offset>(bible.text().find(cp1251::fromUtf8("Я был меньший")));
    EXPECT_EQ(cp1251::toUtf8(labelForOffset(bible, lastPsalm)), "Пс. 151:1");
}

TEST(SettingsFile, RoundTripsAllSixteenBytesIncludingTheGap) {
    // Numbers are stored lowest byte first: background 0x80000016, font size 0x0E = 14, panel 1,
    // two gap bytes, text colour 0xFF, caret 0x3039 = 12345. The length is given because the
    // literal contains zero bytes.
    const std::string bytes("\x16\x00\x00\x80\x0E\x01\xAB\xCD\xFF\x00\x00\x00\x39\x30\x00\x00", 16);
    const auto settings = parseSettings(bytes);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->background, k3DLightColour);
    EXPECT_EQ(settings->fontSize, 14);
    EXPECT_EQ(settings->parallelPanel, 1);
    // The two gap bytes carry no setting here, yet they are kept so that saving gives back the
    // very bytes that were read.
    EXPECT_EQ(settings->gap, (std::array<std::uint8_t, 2>{0xAB, 0xCD}));
    EXPECT_EQ(settings->textColour, 0xFFu);
    EXPECT_EQ(settings->caret, 12345);
    EXPECT_EQ(serializeSettings(*settings), bytes);
    // One byte short is refused outright rather than filled in, while bytes after the sixteenth
    // are ignored.
    EXPECT_FALSE(parseSettings(bytes.substr(0, 15)));
    EXPECT_EQ(parseSettings(bytes + "extra"), settings);
}

TEST(SettingsFile, TextInTheBackgroundColourIsShownInOneThatShows) {
    struct Case {
        std::uint32_t background;
        std::uint32_t text;
        std::uint32_t shown;
    };
    // The stored values are compared as numbers, so the second row, where they differ, is shown as
    // stored. In the last row the usual substitute would itself equal the background, and the
    // window colour takes its place.
    const Case cases[] = {
        {k3DLightColour, 0x000000C8, 0x000000C8},  // different: as stored
        {0x00000000, kWindowTextColour, kWindowTextColour},
        {k3DLightColour, k3DLightColour, kWindowTextColour},  // the same: the design text colour
        {0x00F0F0F0, 0x00F0F0F0, kWindowTextColour},
        {0x00000000, 0x00000000, kWhite},  // ... or white on a dark colour
        {0x00500000, 0x00500000, kWhite},
        {kWindowTextColour, kWindowTextColour, kWindowColour},
    };
    for (const Case& each : cases) {
        SettingsRecord settings;
        settings.background = each.background;
        settings.textColour = each.text;
        EXPECT_EQ(textColourForDisplay(settings), each.shown) << std::hex << each.background << " " << each.text;
    }
}

TEST(FileIo, MissingUnreadableAndRead) {
    TempDir dir;
    EXPECT_EQ(readWholeFile(dir.file("none"), 100).status, ReadStatus::Missing);
    EXPECT_EQ(readFileStart(dir.file("none"), 16).status, ReadStatus::Missing);
    writeBytes(dir.file("some"), "abc");
    EXPECT_EQ(readWholeFile(dir.file("some"), 100).bytes, "abc");
    // A directory exists, so it must not be reported as missing.
    EXPECT_EQ(readWholeFile(dir.path(), 100).status, ReadStatus::Unreadable);  // a directory
    EXPECT_EQ(readFileStart(dir.path(), 16).status, ReadStatus::Unreadable);
    if (::geteuid() != 0) {  // root reads it all the same
        fs::permissions(dir.file("some"), fs::perms::none);
        EXPECT_EQ(readWholeFile(dir.file("some"), 100).status, ReadStatus::Unreadable);
    }
}

TEST(FileIo, ReadsNoMoreThanItsBound) {
    TempDir dir;
    writeBytes(dir.file("some"), "0123456789");
    EXPECT_EQ(readFileStart(dir.file("some"), 4).bytes, "0123");
    EXPECT_EQ(readFileStart(dir.file("some"), 16).bytes, "0123456789");
    // The bound is inclusive: ten bytes fit a bound of 10, and a bound of 9 makes the same file
    // unreadable.
    const ReadResult whole = readWholeFile(dir.file("some"), 10);
    EXPECT_EQ(whole.status, ReadStatus::Read);
    EXPECT_EQ(whole.bytes, "0123456789");
    // A file past the bound is not read at all rather than cut short.
    const ReadResult tooLong = readWholeFile(dir.file("some"), 9);
    EXPECT_EQ(tooLong.status, ReadStatus::Unreadable);
    EXPECT_TRUE(tooLong.bytes.empty());
}

TEST(BookmarkStore, AHundredMegabyteFileKeepsTheRecordsPastTheSlots) {
    TempDir dir;
    const std::string path = dir.file("BibleBookmarks.dat");
    // 100,000,000 / 260 rounds down to 384,615 whole records, a file of 99,999,900 bytes.
    constexpr std::size_t kRecords = 100'000'000 / kBookmarkRecordSize;
    {
        std::ofstream(path, std::ios::binary) << serializeBookmarks({{7, "first"}});
        fs::resize_file(path, kRecords * kBookmarkRecordSize);  // sparse: the rest reads as zeros
        // Opening for both reading and writing keeps the present contents; an output stream alone
        // would truncate the file just enlarged. The closing brace flushes it before it is read.
        std::fstream last(path, std::ios::binary | std::ios::in | std::ios::out);
        last.seekp(static_cast<std::streamoff>((kRecords - 1) * kBookmarkRecordSize));
        last << serializeBookmarks({{9, "last"}});
    }
    const ReadResult read = readWholeFile(path, kLargestBookmarksFile);
    ASSERT_EQ(read.status, ReadStatus::Read);
    BookmarkStore store;
    store.load(parseBookmarks(read.bytes));
    // Records of zeros count as bookmarks too, so the slots fill up right behind the first one.
    EXPECT_EQ(store.count(), kBookmarkSlots);
    const auto records = store.records();
    ASSERT_EQ(records.size(), kRecords);
    EXPECT_EQ(records.front(), (BookmarkRecord{7, "first"}));
    // The last record lies far beyond the slots, so finding it here shows that load and records
    // carry the tail through in order.
    EXPECT_EQ(records.back(), (BookmarkRecord{9, "last"}));
}

TEST(FileIo, OnlyARegularFileIsReadAndAFifoOrADeviceNeverBlocks) {
    TempDir dir;
    const std::string fifo = dir.file("Settings.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    {
        // A plain open of a FIFO for reading waits for a writer, and a read waits for data, so
        // reading one like an ordinary file could hang the program. The writer stays in scope for
        // both calls.
        testing::FifoWriter writer(fifo);
        EXPECT_EQ(readFileStart(fifo, kSettingsSize).status, ReadStatus::Unreadable);
        EXPECT_EQ(readWholeFile(fifo, kLargestBookmarksFile).status, ReadStatus::Unreadable);
    }
    const std::string device = dir.file("BibleBookmarks.dat");
    // Reading /dev/null ends at once with no bytes, which would pass for an empty file. The link
    // has to be followed to see that its target is a device.
    fs::create_symlink("/dev/null", device);
    EXPECT_EQ(readFileStart(device, kSettingsSize).status, ReadStatus::Unreadable);
    EXPECT_EQ(readWholeFile(device, kLargestBookmarksFile).status, ReadStatus::Unreadable);
}

TEST(FileIo, ADamagedFileIsKeptUnderANewNameAndNeverOverAnother) {
    TempDir dir;
    const std::string path = dir.file("BibleBookmarks.dat");
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so this is 2 January 2027, 20:05:09. mktime
    // takes it as local time, and the expected name is in local time as well.
    when.tm_year = 127, when.tm_mon = 0, when.tm_mday = 2, when.tm_hour = 20, when.tm_min = 5, when.tm_sec = 9;
    const std::time_t time = std::mktime(&when);
    const std::string stem = path + ".damaged-20270102-200509";
    EXPECT_EQ(keepDamagedCopy(path, std::string("one\0", 4), time), stem);
    // The same path and the same second would give the same name, so the second copy gets "-2" and
    // the first keeps its bytes, as the reads below confirm.
    EXPECT_EQ(keepDamagedCopy(path, "two", time), stem + "-2");
    EXPECT_EQ(readBytes(stem), std::string("one\0", 4));
    EXPECT_EQ(readBytes(stem + "-2"), "two");
    EXPECT_FALSE(keepDamagedCopy(dir.file("no-such-folder/x"), "three", time));
    if (::geteuid() != 0) {  // root writes in a read-only folder
        // Read and execute still let the folder be listed and entered, but a new file cannot be
        // created in it, so there is no copy and no name to return.
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(keepDamagedCopy(path, "four", time));
    }
}

TEST(FolderLock, OneHolderAtATimeAndTheNextOnceItIsGone) {
    TempDir dir;
    const std::string path = dir.file(kFolderLockName);
    {
        FolderLock first(path);
        EXPECT_TRUE(first.held());
        // The temporary lock is gone at the end of the line while the first one still holds. A
        // lock owned by the process, as fcntl's record locks are, would let this second holder in.
        EXPECT_FALSE(FolderLock(path).held());  // a second window of this process too
        const pid_t child = ::fork();
        // The child reports through its exit code, 0 meaning it was kept out. _exit leaves without
        // running destructors, so the child's copy of TempDir does not delete the folder the
        // parent is still using.
        if (child == 0) ::_exit(FolderLock(path).held() ? 1 : 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_EQ(WEXITSTATUS(status), 0);  // another process is kept out
    }
    EXPECT_TRUE(FolderLock(path).held());
    // Where no lock can be made nobody is kept out: the saves then speak for themselves.
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    // A FIFO in the lock's place and a missing folder both count as held, so a caller cannot read
    // held() as proof that a lock exists.
    EXPECT_TRUE(FolderLock(dir.file("fifo")).held());
    EXPECT_TRUE(FolderLock(dir.file("no-such-folder/lock")).held());
}

TEST(FileIo, ReplacingWritesTheNewBytesAndLeavesNoTemporary) {
    TempDir dir;
    const std::string path = dir.file("Settings.dat");
    writeBytes(path, "old");
    ASSERT_TRUE(replaceFile(path, "new bytes"));
    EXPECT_EQ(readBytes(path), "new bytes");
    // Empty contents are a valid save: the file stays, with size 0, and is not removed.
    ASSERT_TRUE(replaceFile(path, ""));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);
    // The single entry is the file itself; a temporary left behind would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// Masks the mode down to the nine read, write and execute bits, leaving out set-uid, set-gid and
// sticky.
fs::perms permissionsOf(const std::string& path) { return fs::status(path).permissions() & fs::perms::all; }

// Counts the names directly inside the folder. The iterator leaves out "." and "..", does not go
// into subfolders, and counts a link as one entry.
std::size_t entriesIn(const std::string& directory) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(directory), fs::directory_iterator()));
}

TEST(FileIo, SavingThroughASymlinkReplacesItsTargetAndKeepsItsModeAndOwner) {
    TempDir dir;
    fs::create_directory(dir.file("real"));
    const std::string target = dir.file("real/Settings.dat");
    writeBytes(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    const bool root = ::geteuid() == 0;
    // Giving a file to another owner normally takes root, so the owner is set and checked just in
    // that case; the mode is checked either way.
    if (root) {
        ASSERT_EQ(::chown(target.c_str(), 4321, 4322), 0);
    }
    // A link to a link, each relative to its own folder.
    fs::create_symlink("Settings.dat", dir.file("real/link"));
    // The chain runs Settings.dat, real/link, real/Settings.dat. The inner link says just
    // "Settings.dat": taken from the outer folder instead of from real, it would lead back to the
    // first link.
    fs::create_symlink("real/link", dir.file("Settings.dat"));

    ASSERT_TRUE(replaceFile(dir.file("Settings.dat"), "new"));
    EXPECT_TRUE(fs::is_symlink(dir.file("Settings.dat")));
    EXPECT_TRUE(fs::is_symlink(dir.file("real/link")));
    EXPECT_EQ(readBytes(target), "new");
    EXPECT_EQ(permissionsOf(target), fs::perms::owner_read | fs::perms::owner_write);
    if (root) {
        struct stat saved {};
        ASSERT_EQ(::stat(target.c_str(), &saved), 0);
        EXPECT_EQ(saved.st_uid, 4321u);
        EXPECT_EQ(saved.st_gid, 4322u);
    }
    EXPECT_EQ(entriesIn(dir.path()), 2u);  // no temporary left beside the link or the target
    EXPECT_EQ(entriesIn(dir.file("real")), 2u);
}

TEST(FileIo, ANewFileFollowsTheUmask) {
    TempDir dir;
    // 0666 without the bits of 027 is 0640: the owner reads and writes, the group reads. The umask
    // belongs to the whole process, so the result is stored and the umask put back before an
    // ASSERT can leave the test.
    const mode_t previous = ::umask(027);
    const bool saved = replaceFile(dir.file("BibleBookmarks.dat"), "new");
    ::umask(previous);
    ASSERT_TRUE(saved);
    EXPECT_EQ(permissionsOf(dir.file("BibleBookmarks.dat")),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(FileIo, NothingButARegularFileIsReplaced) {
    TempDir dir;
    const std::string fifo = dir.file("Settings.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A rename would succeed here and put a regular file where the FIFO was, so the kind of file
    // has to be checked beforehand.
    EXPECT_FALSE(replaceFile(fifo, "new"));
    EXPECT_TRUE(fs::is_fifo(fifo));
    const std::string device = dir.file("BibleBookmarks.dat");
    fs::create_symlink("/dev/null", device);
    EXPECT_FALSE(replaceFile(device, "new"));
    EXPECT_TRUE(fs::is_symlink(device));
    EXPECT_EQ(entriesIn(dir.path()), 2u);
}

TEST(FileIo, StaleTemporariesOfOurFilesAreRemovedAndNothingElse) {
    TempDir dir;
    fs::create_directory(dir.file("real"));
    writeBytes(dir.file("Settings.dat"), "kept");
    writeBytes(dir.file("real/BibleBookmarks.dat"), "kept");
    fs::create_symlink("real/BibleBookmarks.dat", dir.file("BibleBookmarks.dat"));
    // Matching names are a dot, the file's name, ".tmp-" and six letters or digits. The one in
    // real goes too, because BibleBookmarks.dat is a link into that folder and its temporaries can
    // lie beside the target.
    const std::vector<std::string> stale = {".Settings.dat.tmp-a1B2c3", ".BibleBookmarks.dat.tmp-ZZZZZZ",
                                            "real/.BibleBookmarks.dat.tmp-000000"};
    // Near misses: five characters, seven, a hyphen among them, no leading dot, another file's
    // name. "Locked" does match and is spared for its lock alone; the last is in real, where
    // Settings.dat does not lead.
    const std::vector<std::string> kept = {".Settings.dat.tmp-a1B2c",      ".Settings.dat.tmp-a1B2c3d",
                                           ".Settings.dat.tmp-a1B2-3",     "Settings.dat.tmp-a1B2c3",
                                           ".Other.dat.tmp-a1B2c3",        ".Settings.dat.tmp-Locked",
                                           "real/.Settings.dat.tmp-a1B2c3"};
    for (const auto& name : stale) writeBytes(dir.file(name.c_str()), "stale");
    for (const auto& name : kept) writeBytes(dir.file(name.c_str()), "not ours to remove");
    // Not regular files, though named like ours: a folder, a link (to a file of ours), a FIFO.
    fs::create_directory(dir.file(".Settings.dat.tmp-folder"));
    // "folder", "link00" and "fifo00" are six characters long, so these names match and it is the
    // kind of entry that must spare them.
    fs::create_symlink("Settings.dat", dir.file(".Settings.dat.tmp-link00"));
    ASSERT_EQ(::mkfifo(dir.file(".Settings.dat.tmp-fifo00").c_str(), 0600), 0);
    // One a save in progress holds.
    const int saving = ::open(dir.file(".Settings.dat.tmp-Locked").c_str(), O_RDONLY | O_CLOEXEC);
    // flock belongs to the open file, not to the process, so a second open of the same file finds
    // it locked even from within this test. The descriptor therefore stays open until both calls
    // are done.
    ASSERT_EQ(::flock(saving, LOCK_EX), 0);

    removeStaleTemporaries(dir.file("Settings.dat"));
    removeStaleTemporaries(dir.file("BibleBookmarks.dat"));
    ::close(saving);

    for (const auto& name : stale) EXPECT_FALSE(fs::exists(dir.file(name.c_str()))) << name;
    for (const auto& name : kept) EXPECT_EQ(readBytes(dir.file(name.c_str())), "not ours to remove") << name;
    EXPECT_TRUE(fs::is_directory(dir.file(".Settings.dat.tmp-folder")));
    EXPECT_TRUE(fs::is_symlink(dir.file(".Settings.dat.tmp-link00")));
    EXPECT_TRUE(fs::is_fifo(dir.file(".Settings.dat.tmp-fifo00")));
    EXPECT_EQ(readBytes(dir.file("Settings.dat")), "kept");
    EXPECT_EQ(readBytes(dir.file("BibleBookmarks.dat")), "kept");
}

TEST(FileIo, AFailedWriteLeavesTheOldFileByteForByteAndNoTemporary) {
    TempDir dir;
    const std::string path = dir.file("BibleBookmarks.dat");
    writeBytes(path, "precious");
    {
        testing::FileSizeLimit limit(100);
        // 5000 bytes cannot fit under the limit of 100. The inner block ends the limit's scope
        // before the checks that follow.
        EXPECT_FALSE(replaceFile(path, std::string(5000, 'r')));
    }
    EXPECT_EQ(readBytes(path), "precious");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(FileIo, AFailureToRenameLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    const std::string path = dir.file("Settings.dat");
    fs::create_directory(path);  // a directory where the file should be: the rename fails
    // Something inside the folder makes it visible if the folder were emptied or replaced.
    fs::create_directory(fs::path(path) / "inside");
    EXPECT_FALSE(replaceFile(path, "bytes"));
    EXPECT_TRUE(fs::is_directory(fs::path(path) / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    // A folder that takes the file's place while the temporary is written.
    const std::string late = dir.file("BibleBookmarks.dat");
    writeBytes(late, "old");
    // The callback runs once the temporary is written and before the rename. When the save starts
    // the path is still a regular file, so an earlier look at its kind does not help and the
    // rename itself has to fail cleanly.
    EXPECT_FALSE(replaceFile(late, "bytes", [&] {
        fs::remove(late);
        fs::create_directories(fs::path(late) / "inside");
    }));
    EXPECT_TRUE(fs::is_directory(fs::path(late) / "inside"));
    // The two folders standing in for the files are what remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(FileIo, AProcessKilledBetweenWriteAndRenameLeavesTheOldFile) {
    TempDir dir;
    const std::string path = dir.file("BibleBookmarks.dat");
    writeBytes(path, "the old bookmarks");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // SIGKILL cannot be caught, so the child stops dead at the point between writing and
        // renaming, with no chance to tidy up.
        replaceFile(path, std::string(100000, 'n'), [] { ::raise(SIGKILL); });
        ::_exit(0);  // not reached
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Also proves the callback was reached: without it the child would leave with _exit(0) and
    // this would fail. The folder's entries are not counted, since the dead child may leave its
    // temporary for removeStaleTemporaries.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(readBytes(path), "the old bookmarks");
}

}  // namespace
}  // namespace lexaro::storage
