#include "lectionary/day_order.h"

#include <algorithm>

#include "lectionary/church_calendar.h"

namespace lexaro::lectionary {
namespace {

constexpr int kBrightWeekDays = 7;  // Pascha to the Saturday after it

bool greatKind(FeastKind kind) {
    return kind == FeastKind::OfTheLord || kind == FeastKind::OfTheTheotokos || kind == FeastKind::Great;
}

// What one row, or the day's ordinary readings, gives to each service.
struct Source {
    std::string reason;
    const Reading* apostle = nullptr;
    const Reading* gospel = nullptr;
    const Reading* matins = nullptr;
    const std::vector<VespersReading>* vespers = nullptr;
    const Feast* feast = nullptr;   // null for the ordinary readings
    bool liturgyAtVespers = false;  // the Apostle and the Gospel are read at Vespers, after its paremias
    bool vespersOnly = false;       // nothing of it is read at the Liturgy or at Matins
};

Source sourceOf(const Feast& feast) {
    return {feast.name, &feast.apostle, &feast.gospel, &feast.matins, &feast.vespers, &feast};
}

// An eve's Vespers alone: its paremias, and with them its Apostle and Gospel when asked.
Source vespersOf(const Feast& feast, bool withLiturgy) {
    return {feast.name, &feast.apostle, &feast.gospel, nullptr, &feast.vespers, &feast, withLiturgy};
}

// The feasts of the day, sorted out by the part each plays.
struct DayFeasts {
    const Feast* lord = nullptr;
    const Feast* theotokos = nullptr;
    const Feast* great = nullptr;
    const Feast* saint = nullptr;
    const Feast* special = nullptr;
    const Feast* fathers = nullptr;
    const Feast* eve = nullptr;         // the eve's own row (12-24, 01-05)
    const Feast* weekendEve = nullptr;  // its row for a Saturday or a Sunday (sat:12-24, weekend:01-05)
};

DayFeasts sortOut(const std::vector<const Feast*>& rows) {
    DayFeasts day;
    for (const Feast* feast : rows) {
        switch (feast->kind) {
            case FeastKind::OfTheLord: day.lord = feast; break;
            case FeastKind::OfTheTheotokos: day.theotokos = feast; break;
            case FeastKind::Great: day.great = feast; break;
            case FeastKind::Saint: day.saint = feast; break;
            case FeastKind::SpecialDay: day.special = feast; break;
            case FeastKind::Fathers: day.fathers = feast; break;
            case FeastKind::Eve: (feast->days.form == FeastDays::Form::Fixed ? day.eve : day.weekendEve) = feast; break;
        }
    }
    return day;
}

class OrderBuilder {
public:
    explicit OrderBuilder(std::vector<Source> sources) : sources_(std::move(sources)) {}

    DayOrder build() const {
        DayOrder order;
        auto add = [&](Service service, ReadingPart part, const Source& source, const Reading* reading) {
            if (reading && !reading->none()) order.readings.push_back({service, part, source.reason, reading});
        };
        for (const Source& source : sources_)
            if (atLiturgy(source)) add(Service::Liturgy, ReadingPart::Apostle, source, source.apostle);
        for (const Source& source : sources_)
            if (atLiturgy(source)) add(Service::Liturgy, ReadingPart::Gospel, source, source.gospel);
        for (const Source& source : sources_)
            if (!source.vespersOnly) add(Service::Matins, ReadingPart::Gospel, source, source.matins);
        for (const Source& source : sources_) {
            if (source.vespers)
                for (const auto& vespers : *source.vespers)
                    add(Service::Vespers, vespers.part, source, &vespers.reading);
            if (source.liturgyAtVespers) {
                add(Service::Vespers, ReadingPart::Apostle, source, source.apostle);
                add(Service::Vespers, ReadingPart::Gospel, source, source.gospel);
            }
        }
        for (const Source& source : sources_) {
            if (!source.feast) continue;
            if (std::find(order.feasts.begin(), order.feasts.end(), source.feast->name) != order.feasts.end()) continue;
            if (greatKind(source.feast->kind) && !order.greatFeast) {
                order.feasts.insert(order.feasts.begin(), source.feast->name);
                order.greatFeast = true;
            } else {
                order.feasts.push_back(source.feast->name);
            }
        }
        return order;
    }

private:
    // An eve's Vespers on a Saturday or a Sunday stands apart from the Liturgy.
    static bool atLiturgy(const Source& source) { return !source.vespersOnly && !source.liturgyAtVespers; }

    std::vector<Source> sources_;
};

}  // namespace

DayOrder dayOrder(std::chrono::sys_days day, const DayKeys& keys, const ReadingTable& table,
                  const FeastTable& feastTable) {
    const JulianDay julian = julianOf(day);
    const int weekday = static_cast<int>(keys.weekday.c_encoding());
    const bool sunday = weekday == 0;
    const bool weekend = sunday || weekday == 6;
    DayFeasts feasts = sortOut(feastTable.on(julian.month, julian.day, weekday));
    // A Nativity on a Sunday leaves no Sunday after it before the Circumcision: the next day reads it.
    if (julian.month == 12 && julian.day == 26 && weekday == 1)
        feasts.special = feastTable.find(FeastDays::Form::Sunday, 12, 26);

    const Source ordinary{std::string(kOrdinaryReason.view()),
                          &table.apostle(keys.apostle),
                          &table.gospel(keys.gospel),
                          keys.matins ? &table.gospel(*keys.matins) : nullptr,
                          nullptr,
                          nullptr};
    // The day's own readings: the ordinary ones with the special day's and the fathers'.
    std::vector<Source> base;
    const bool specialSunday = feasts.special && feasts.special->days.form == FeastDays::Form::Sunday;
    if (specialSunday) {
        Source matinsOnly = ordinary;
        matinsOnly.apostle = matinsOnly.gospel = nullptr;
        base = {matinsOnly, sourceOf(*feasts.special)};
    } else if (feasts.special) {
        base = {sourceOf(*feasts.special), ordinary};
    } else {
        base = {ordinary};
    }
    if (feasts.fathers) base.push_back(sourceOf(*feasts.fathers));

    auto then = [](std::vector<Source> first, const Feast& feast) {
        first.push_back(sourceOf(feast));
        return first;
    };
    std::vector<Source> sources;
    const bool annunciation = feasts.theotokos && julian.month == 3 && julian.day == 25;
    const bool lentOrBrightWeek = keys.season == Season::Lent || keys.daysFromPascha < kBrightWeekDays;
    if (feasts.lord) {
        sources = {sourceOf(*feasts.lord)};
    } else if (annunciation && lentOrBrightWeek) {
        const bool dayReads = !ordinary.apostle->none() || !ordinary.gospel->none();
        sources = dayReads ? then(base, *feasts.theotokos) : std::vector<Source>{sourceOf(*feasts.theotokos)};
    } else if (feasts.theotokos) {
        sources = sunday ? then(base, *feasts.theotokos) : std::vector<Source>{sourceOf(*feasts.theotokos)};
    } else if (feasts.great) {
        if (sunday)
            sources = then(base, *feasts.great);
        else if (feasts.special)
            sources = {sourceOf(*feasts.special), sourceOf(*feasts.great)};
        else
            sources = {sourceOf(*feasts.great)};
        if (feasts.saint && !sunday) sources.push_back(sourceOf(*feasts.saint));
    } else if (feasts.eve && !weekend) {
        sources = {sourceOf(*feasts.eve)};
    } else if (feasts.eve) {
        // The Liturgy takes the day's readings (the Nativity eve's Saturday has its own); Vespers the
        // eve's paremias, then its Apostle and Gospel: the weekday row's unless the weekend row names them.
        const Feast* weekendRow = feasts.weekendEve;
        const bool saturdayRow = weekendRow && weekendRow->days.form == FeastDays::Form::SaturdayOn;
        sources = saturdayRow ? std::vector<Source>{} : base;
        Source paremias = vespersOf(*feasts.eve, !weekendRow);
        paremias.vespersOnly = true;
        sources.push_back(paremias);
        if (saturdayRow) {
            sources.push_back(sourceOf(*weekendRow));
        } else if (weekendRow) {
            Source eveReadings = sourceOf(*weekendRow);
            eveReadings.reason = feasts.eve->name;  // the same eve, read otherwise
            eveReadings.feast = feasts.eve;
            sources.push_back(eveReadings);
        }
    } else {
        sources = base;
    }
    return OrderBuilder(std::move(sources)).build();
}

}  // namespace lexaro::lectionary
