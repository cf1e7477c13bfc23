#pragma once
// The table of the feasts of fixed date and of the special days around them (feasts.tsv), as the
// build embeds it: "when TAB name TAB kind TAB apostle TAB gospel TAB matins TAB vespers" (UTF-8,
// a header line first). Dates are of the Julian calendar:
//
//   12-25             a fixed date
//   sat:12-18..12-23  the Saturday that falls between those dates (sun: the Sunday)
//   sat:12-24         that date when it is a Saturday
//   weekend:01-05     that date when it is a Saturday or a Sunday

#include <string>
#include <string_view>
#include <vector>

#include "lectionary/reading_table.h"

namespace lexaro::lectionary {

// The days of the Julian calendar that a row is read on.
struct FeastDays {
    enum class Form { Fixed, Saturday, Sunday, SaturdayOn, Weekend };

    Form form = Form::Fixed;
    int month = 0;  // the date, or the first of the dates between
    int day = 0;
    int lastMonth = 0;  // Saturday and Sunday: the last of the dates between
    int lastDay = 0;

    // Whether a Julian date with its weekday (0 Sunday ... 6 Saturday) is one of them.
    bool holds(int month, int day, int weekday) const;
};

// How a row meets the ordinary readings.
enum class FeastKind {
    OfTheLord,       // "господский": one of the twelve
    OfTheTheotokos,  // "богородичный": one of the twelve
    Great,           // "великий"
    Saint,           // "святой": St Basil, kept with the Circumcision
    SpecialDay,      // "особый": a Saturday or Sunday before or after a great feast
    Fathers,         // "отцы": the Sundays of the holy fathers
    Eve,             // "навечерие"
};

// What a reading is among the readings of its service.
enum class ReadingPart {
    Apostle,
    Gospel,
    Paremia,  // a reading of Vespers without a pericope number, mostly of the Old Testament
};

struct VespersReading {
    ReadingPart part = ReadingPart::Paremia;
    Reading reading;
};

struct Feast {
    FeastDays days;
    std::string name;  // cp1251
    FeastKind kind = FeastKind::Great;
    Reading apostle;  // "—" without pericopes when none
    Reading gospel;
    Reading matins;                       // the matins Gospel
    std::vector<VespersReading> vespers;  // each reading of Vespers alone, in order; none for "—"
};

class FeastTable {
public:
    // The rows of a table's text. Each fault adds a message naming its line; rows with faults
    // are left out.
    static FeastTable parse(std::string_view utf8Text, const text::BookTable& books, std::vector<std::string>& faults);

    const std::vector<Feast>& feasts() const { return feasts_; }

    // The rows read on a Julian date with its weekday, in the table's order.
    std::vector<const Feast*> on(int month, int day, int weekday) const;
    // The one row of a kind held on a Julian date (any weekday taken), or null.
    const Feast* find(FeastDays::Form form, int month, int day) const;

private:
    std::vector<Feast> feasts_;
};

// What a parsed table lacks for the rules (the eves and the Nativity's rows), and every reading
// that names a verse the text does not hold. Empty when the table is complete and sound.
std::vector<std::string> checkFeasts(const FeastTable& table, const VerseCounts& counts);

}  // namespace lexaro::lectionary
