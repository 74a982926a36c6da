/*
 * Tests the tab-separated text that LeagueTableText renders for one named table of a league. The
 * output is a heading row and then one row per record, with the named fields ahead of the plain
 * numbered ints. A school number limits the player table to that school, and an unknown table name
 * gives no text. Lines and Cells split that text into lines and then into cells so single values
 * can be checked.
 */
#include "files/league_tables.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/record_codec.h"

namespace elm {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    return cells;
}

TEST(LeagueTables, NamedFieldsFirstThenEveryOtherInt) {
    League league;
    league.schools.resize(2);
    league.schools[1][SchoolRecord::Rival] = 7;
    league.schools[1].raw(21, RecordCodec::kPass) = -3;
    // Two schools give a heading and two rows, so lines[2] is school 1, and its first cell is the
    // index 1.
    const auto lines = Lines(*LeagueTableText(league, "schools"));
    ASSERT_EQ(lines.size(), 3u);
    const auto heading = Cells(lines[0]);
    // The heading has one cell per int of the record plus the leading "school" column.
    ASSERT_EQ(heading.size(), 1u + SchoolRecord::kSize);
    EXPECT_EQ(heading[0], "school");
    EXPECT_EQ(heading[1], "Conference");
    // The named field Rival must sit before the unnamed "int 21", wherever each lands in the
    // heading.
    const auto rival = std::find(heading.begin(), heading.end(), "Rival") - heading.begin();
    const auto int21 = std::find(heading.begin(), heading.end(), "int 21") - heading.begin();
    EXPECT_LT(rival, int21);
    const auto row = Cells(lines[2]);
    EXPECT_EQ(row[0], "1");
    EXPECT_EQ(row[static_cast<std::size_t>(rival)], "7");
    EXPECT_EQ(row[static_cast<std::size_t>(int21)], "-3");
}

TEST(LeagueTables, PlayersOfOneSchoolAndMail) {
    League league;
    league.players.resize(3);
    league.players[0][PlayerRecord::School] = 4;
    league.players[2][PlayerRecord::School] = 4;
    league.players[2][PlayerRecord::Id] = 40000;
    // School 4 keeps players 0 and 2 only. Each row starts with the player's index in the whole
    // table, so lines[2] is player 2 and its next cell holds the Id.
    const auto players = Lines(*LeagueTableText(league, "players", 4));
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(Cells(players[2])[0], "2");
    EXPECT_EQ(Cells(players[2])[1], "40000");

    league.header.mail(17)[MailEntry::Type] = 5;
    league.header.mail(17)[MailEntry::Arg4] = 9;
    // Only slot 17 was set, and it is the single row under the heading, with its slot number
    // first.
    const auto mail = Lines(*LeagueTableText(league, "mail"));
    ASSERT_EQ(mail.size(), 2u);
    EXPECT_EQ(mail[0], "slot\tType\tArg1\tArg2\tArg3\tArg4");
    EXPECT_EQ(mail[1], "17\t5\t0\t0\t0\t9");

    // The conference table has 17 lines although nothing was filled, and the header table's data
    // row has one cell per header int after its label.
    EXPECT_EQ(Lines(*LeagueTableText(league, "conferences")).size(), 17u);
    EXPECT_EQ(Cells(Lines(*LeagueTableText(league, "header"))[1]).size(), 1u + CLeagueHeader::kSize);
    EXPECT_FALSE(LeagueTableText(league, "staff").has_value());
}

}  // namespace
}  // namespace elm
