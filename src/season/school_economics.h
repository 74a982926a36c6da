#pragma once
// A school's money side at the year end: a new stadium that opens, the public's demand for
// seats, the computer schools' ticket prices for the next season, and the chance that the
// syndicate's dealings bring an investigation.

#include "engine/league_fwd.h"

namespace elm {

class CLeagueEngine;

// The price of seat section 1 at `demand` (0..100) when the money unit is `unit` and the
// school discounts by `discount` per cent for unsold season tickets. The price is highest at
// a demand of 80 and falls as the demand rises from there.
int SectionOnePrice(int demand, int unit, int discount);
// The luxury-box price (section 6) at `demand`.
int LuxuryBoxPrice(int demand, int unit);
// The discount, in per cent of the unit, of a school that sold `season_tickets` of its
// `capacity` (both in hundreds): none at 55 per cent sold or more.
int SeasonTicketDiscount(int season_tickets, int capacity);

// Completes a stadium due to open next season, sets the two demand values and, for every
// school but the user's, next season's six prices (four draws in section order).
void UpdateSchoolEconomics(League& league, CLeagueEngine& engine, int school);

// The draw RandInt(0, 390) below which a school with investigation counter `counter` is
// investigated when its syndicate coordinator's investigation value is `shield` (0 when the
// post is vacant).
int InvestigationBar(int counter, int shield);
// Clears the school's counter and flag and draws whether it is investigated; when it is, the
// flag is set and the e-mail posted. Returns whether it was investigated.
bool DrawInvestigation(League& league, CLeagueEngine& engine, int school);

}  // namespace elm
