#pragma once
// Score files: one per level, "score_<level>.txt" in a "score" folder, appended lines of
// "mm:ss#name" (minutes go on past 59: "65:30#Nord"). The scores window lists them fastest first.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string_view>

namespace sv {

// The folder "score" inside `programDir` when it can be written there; otherwise the "score"
// folder in the player's data folder, beside the player's own copy of the puzzle book, so a
// read-only install never loses scores (FileLocations::KeptFolder). Created when possible.
QString ScoreFolder(const QString& programDir);

// "<folder>/score_<level>.txt".
QString ScoreFilePath(const QString& folder, int level);

// The player's name as it may be shown and stored: control characters (line ends among them)
// and line or paragraph separators removed, so a name can never become several score lines.
// The settings store it comes from is outside input.
QString CleanPlayerName(const QString& name);

// Appends "<timeText>#<cleaned, trimmed playerName>" and CR LF to the level's file, creating the
// folder and the file when needed; a last line left without its line end gets one first, so the new
// line never runs into it. Failures are silent (a lost score must not stop the game), and a
// path that is no regular file is left alone; the result says whether the line was written,
// for tests.
bool SaveScore(const QString& folder, int level, const QString& timeText,
               const QString& playerName);

// Seconds of the time at the start of a score line ("65:30#..." -> 3930), counted in 64 bits;
// a time too large even for those gives the largest value. -1 when the line does not start
// with minutes ':' two-digit seconds.
qint64 ScoreLineSeconds(const QString& line);

// The lines in display order: by time value (any number of minutes, absurd ones included),
// then by the rest of the line without regard to case; lines without a time go last. Blank
// lines are dropped.
QStringList SortScoreLines(QStringList lines);

// The text of the scores window for a score file's bytes: for each line in order,
// "<rank>)" + two spaces (ranks 1-9) or one (from 10) + the line with every "#" turned into
// seven spaces + CR LF. Times shorter than the longest (100 minutes or more) get leading
// spaces, and from rank 100 every rank is padded to the widest, so the columns stay aligned.
// The file is UTF-8, or Windows-1252 when it is not valid UTF-8; its lines end at CR LF, LF or
// a lone CR.
QString ListScores(std::string_view fileBytes);

// ListScores of the level's file; empty when the file is missing or cannot be read.
QString LireScore(const QString& folder, int level);

} // namespace sv
