#pragma once
// The words of the in-game e-mail: every message type's subject and body, built from the
// message's type and four arguments, and the icon its row carries in the mail list.
//
// A message only holds numbers (name ids, school indexes, positions). Those numbers were
// right when the message was posted, but the league moves on: a school may be gone, a name
// library may be edited. Every lookup here is bounded and shows a neutral word instead of
// reading outside a table.

#include <functional>
#include <optional>
#include <string>

#include "engine/league_fwd.h"
#include "engine/league_header.h"
#include "engine/mail_types.h"

namespace elm {

// Where the texts get their names. Each lookup answers nullopt for an id or index it does
// not hold; an unset lookup holds nothing. The desktop program backs these with the name
// libraries and the school names; tests with small fakes.
struct MailNameLookup {
    using Lookup = std::function<std::optional<std::string>(int)>;
    Lookup last_name;         // last-name library id
    Lookup first_name;        // first-name library id
    Lookup high_school_name;  // high-school name library id
    Lookup high_school_town;  // high-school town library id
    Lookup state_name;        // state-name library id
    Lookup school_name;       // school index, 0-based
};

// Shown in place of a name, school or place that cannot be found.
inline constexpr const char* kUnknownName = "Unknown";
// Follows ", a" in place of a position that is not one of the sixteen.
inline constexpr const char* kUnknownPosition = " player";

// Icon of a message's row in the mail list (from the shared 12 x 12 strip).
int MailIcon(int type);

// True while a team-violation message waits for the coach's Yes or No.
bool MailAwaitsAnswer(const MailEntry& entry);

// The entry held in ring slot `slot` (an empty entry for a slot outside the ring).
MailEntry MailEntryAt(const CLeagueHeader& header, int slot);

class MailTextFormatter {
public:
    MailTextFormatter(const League& league, const MailNameLookup& names) : league_(league), names_(names) {}

    // Subject and body of ring slot `slot`; empty for an empty slot or one outside the ring.
    std::string FormatSubject(int slot) const;
    std::string FormatBody(int slot) const;

    std::string Subject(const MailEntry& entry) const;
    std::string Body(const MailEntry& entry) const;

    // The pieces the texts are joined from, each bounded.
    std::string LastName(int id) const;
    std::string FirstName(int id) const;
    std::string FullName(const MailEntry& entry) const;      // "first last"
    std::string PlayerPhrase(const MailEntry& entry) const;  // "first last, a quarterback"
    std::string SchoolName(int index) const;
    // High school `high_school` is counted from 1; its name and town share its number as
    // their library id.
    std::string HighSchoolName(int high_school) const;
    std::string HighSchoolTown(int high_school) const;
    std::string HighSchoolState(int high_school) const;

private:
    const League& league_;
    const MailNameLookup& names_;
};

}  // namespace elm
