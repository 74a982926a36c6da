// Discontented players move to schools that are stronger in their academic major.

#include "career/career_rules.h"
#include "engine/league.h"
#include "engine/league_engine.h"
#include "engine/mail_types.h"

namespace elm {

namespace {

using P = PlayerRecord;

// Wanting to leave starts to count above this.
constexpr int kTransferWishFloor = 3;

// The two looks a discontented player takes: both draw from his own seeds, so the same player
// in the same year always asks the same school.
struct TransferLook {
    int wish_offset;                                  // the draw must fall below 7 x wish - offset
    int seed109_weight, seed110_weight, year_weight;  // of the school he asks
    int major_margin;                                 // how much better the new school's department must be
    bool courted;                                     // the new school's head coach has a say
};
constexpr TransferLook kFirstLook = {18, 17, 11, 23, 10, false};
constexpr TransferLook kSecondLook = {3, 23, 17, 12, 15, true};
constexpr int kLastCourse = 61;

class Transfers {
public:
    Transfers(League& lg, CLeagueEngine& engine)
        : lg_(lg),
          engine_(engine),
          n_(lg.num_schools()),
          user_(lg.header[CLeagueHeader::UserSchool]),
          year_(lg.header[CLeagueHeader::Year]) {}

    void Run() {
        for (int s = 0; s < n_; ++s) engine_.CountScholarships(s);
        for (const TransferLook& look : {kFirstLook, kSecondLook})
            for (int i = 0; i < static_cast<int>(lg_.players.size()); ++i) Consider(i, look);
    }

private:
    SchoolRecord& School(int s) { return lg_.school(s); }

    void Consider(int i, const TransferLook& look) {
        PlayerRecord& p = lg_.player(i);
        const int from = p[P::School];
        const int wish = p[P::PlayingTimeDiscontent];
        if (wish <= kTransferWishFloor || from < 0 || from >= n_ || n_ <= 0) return;
        const int s109 = p[P::TransferDrawA], s110 = p[P::TransferDrawB];
        const int draw = (17 * s110 + 13 * s109 + 11 * year_) % 200;
        if (!(draw < 7 * wish - look.wish_offset)) return;
        const int target =
            (look.seed109_weight * s109 + look.seed110_weight * s110 + look.year_weight * year_) % n_;
        if (target == from) return;
        if (School(target)[SchoolRecord::ScholarshipsLeft] < p[P::Scholarship]) return;
        if (!(p[P::EligibilityLeft] > 1)) return;
        const int major = p[P::Major];
        if (major < 0 || major > kLastCourse) return;
        if (School(target).course_value(major) < School(from).course_value(major) + look.major_margin) return;
        if (look.courted && !CoachLetsHimCome(target, p)) return;
        Move(p, from, target);
    }

    // The second look goes on only when the new school's coach is of a mind to take him; a
    // coach who does is then caught at it two times in three, at a cost in violation points.
    bool CoachLetsHimCome(int target, const PlayerRecord& p) {
        const int coach = lg_.team_staff(target)[TeamStaffSlots::HeadCoach];
        if (coach < 0) return false;
        const int c = lg_.head_coach(coach)[HeadCoachRecord::RecruitingScruples];
        const int v = c < 50 ? 2 * c - 50 : 100 - c;
        if (!(engine_.RandInt(0, 499) < v / 10)) return false;
        if (engine_.RandInt(0, 2) == 1) return true;
        School(target)[SchoolRecord::ImproperInducements] += p[P::ConductRisk] / 34 + 1;
        return false;
    }

    void Move(PlayerRecord& p, int from, int target) {
        if (target == user_) {
            // The user is told of a player who would come, but the move is his to make.
            engine_.AddMail(kMailWillingToTransfer, p[P::LastName], p[P::FirstName], from, p[P::Position]);
            return;
        }
        if (from == user_)
            engine_.AddMail(kMailTransfersOut, p[P::LastName], p[P::FirstName], target, p[P::Position]);
        p[P::PlayingTimeDiscontent] = 0;
        p[P::School] = target;
        p[P::Status] = Active;
        lg_.PlayerSchoolChanged(static_cast<int>(&p - lg_.players.data()));
        engine_.CountScholarships(target);
    }

    League& lg_;
    CLeagueEngine& engine_;
    int n_;
    int user_;
    int year_;
};

}  // namespace

void ProcessPlayerTransfers(League& lg, CLeagueEngine& engine) { Transfers(lg, engine).Run(); }

}  // namespace elm
