#pragma once
// One move of the head-coach carousel, shared by its two passes: a hiring school scores the
// coaches it has offered its post to and takes the best of them.

#include <vector>

#include "engine/league_fwd.h"

namespace elm {

class CLeagueEngine;

// Every point of difference in the three style values makes a coach that much more of a
// change from the one he replaces, and worth more to the hiring school.
inline constexpr int kStylePointWorth = 150;

struct CarouselPass {
    std::vector<int> prestige_place;  // each school's place in the prestige order, 0 first
    // The second pass leaves the user alone: he answered his own offers in between.
    bool user_off_limits = false;
};
CarouselPass MakeCarouselPass(const League& league, bool user_off_limits);

// What school `k`'s head coach is worth to hiring school `h`: his combined coach score plus
// 150 per point of style difference from h's coach. 0 when h made him no offer, when h has
// already hired this year, when k's post is vacant or k is ahead of h in prestige order, and
// for a coach who cannot be judged yet (combined -1).
int CarouselScore(const League& league, const CarouselPass& pass, int h, int k);

// The candidate with the highest positive score (the lower index on a tie), -1 when none.
int ChooseCarouselCandidate(const League& league, const CarouselPass& pass, int h);

// School `h` hires the head coach of school `k`: e-mail 3, the coach moves with his
// changed-job flag set, h's former coach becomes unemployed, k's post falls vacant, and row h
// and column k of the job offers are cleared.
void HireHeadCoach(League& league, CLeagueEngine& engine, int h, int k);

// Scores and makes one move for hiring school `h`; returns the school that lost its coach, or
// -1 when h hired nobody.
int MakeCarouselMove(League& league, CLeagueEngine& engine, const CarouselPass& pass, int h);

// The coach scores, worked out again when they were not kept (a game loaded at coach hiring).
void EnsureCoachPerformance(League& league);

}  // namespace elm
