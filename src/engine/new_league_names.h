#pragma once
// Where the new-league generators get people's name ids. The game draws them from the name
// libraries' group sizes; tests hand in a source of their own so that a generator can be
// checked on small tables without the shipped libraries.

namespace elm {

class CLeagueEngine;

class NameSource {
public:
    virtual ~NameSource() = default;
    virtual int LastNameId(CLeagueEngine& engine) = 0;
    // `kind` is the player's position code (10 the kicker), 1 for staff, 17 for the
    // syndicate coordinator; `year` the league year (staff pass 2000).
    virtual int FirstNameId(CLeagueEngine& engine, int kind, int year) = 0;
    // A partner's first name from the other group: flag 1 when the person's own first-name
    // id is above 3000.
    virtual int NameIdInGroup(CLeagueEngine& engine, int flag) = 0;
};

// Hands out rising ids without drawing: last names 1, 2, 3, ..., first names 1, 2, 3, ...
// (kind 17 from 3001). For tests of the generators.
class CountingNameSource final : public NameSource {
public:
    int LastNameId(CLeagueEngine&) override { return ++last_; }
    int FirstNameId(CLeagueEngine&, int kind, int) override {
        return kind == 17 ? 3000 + ++women_ : ++first_;
    }
    int NameIdInGroup(CLeagueEngine&, int flag) override { return flag == 1 ? ++first_ : 3000 + ++women_; }
    int last_calls() const { return last_; }

private:
    int last_ = 0;
    int first_ = 0;
    int women_ = 0;
};

}  // namespace elm
