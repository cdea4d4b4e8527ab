// The score file reader on any bytes: one ranked line per non-blank line of the file, ranks in
// order, times in one column, no "#" left, and the timed lines first, fastest first by their
// real value, however large (checked here with 128-bit arithmetic up to 30 digits of minutes).
#include <algorithm>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <string>
#include <string_view>

#include "FuzzTarget.h"
#include "language/TextEncoding.h"
#include "scores/Scores.h"

namespace {

// Seconds of a line's leading "m...m:ss" time; -1 without one; -2 when it has more than 30
// digits of minutes (past what is checked here).
__int128 Seconds(const QString& line) {
    auto digit = [&](qsizetype k) { return k < line.size() && line[k] >= u'0' && line[k] <= u'9'; };
    qsizetype i = 0;
    while (digit(i)) ++i;
    if (i == 0 || i + 3 > line.size() || line[i] != u':' || !digit(i + 1) || !digit(i + 2))
        return -1;
    qsizetype first = 0;
    while (first < i - 1 && line[first] == u'0') ++first;
    if (i - first > 30) return -2;
    __int128 minutes = 0;
    for (qsizetype k = first; k < i; ++k) minutes = minutes * 10 + (line[k].unicode() - u'0');
    return minutes * 60 + (line[i + 1].unicode() - u'0') * 10 + (line[i + 2].unicode() - u'0');
}

} // namespace

int sv::fuzz::FuzzOne(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const QString listed = ListScores(bytes);
    Require(IsValidUtf8(listed.toUtf8().toStdString()), "the list is text");
    Require(!listed.contains(u'#'), "every # is spread into spaces");

    // The file's lines, split apart from the reader: CR LF, LF or a lone CR.
    const std::string decoded = DecodeUtf8OrWindows1252(std::string(bytes));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(QByteArrayView(decoded.data(), static_cast<qsizetype>(decoded.size())));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    qsizetype nonBlank = 0, timed = 0, timeWidth = 0;
    for (const QString& line : text.split(u'\n')) {
        if (line.trimmed().isEmpty()) continue;
        ++nonBlank;
        if (Seconds(line) == -1) continue;
        ++timed;
        timeWidth = std::max(timeWidth, line.indexOf(u':') + 3);
    }

    QStringList shown = listed.split(QStringLiteral("\r\n"));
    Require(shown.takeLast().isEmpty(), "the list ends with a line end");
    Require(shown.size() == nonBlank, "one ranked line per score");
    // Ranks are padded to the widest, times on the left to the longest, so both stay in columns.
    const qsizetype rankWidth = std::max<qsizetype>(4, QString::number(shown.size()).size() + 2);
    __int128 previous = -1;
    bool hugeSeen = false;
    for (qsizetype rank = 1; rank <= shown.size(); ++rank) {
        const QString prefix = (QString::number(rank) + u')').leftJustified(rankWidth);
        const QString& line = shown[rank - 1];
        Require(line.startsWith(prefix), "ranks count up from 1");
        QString rest = line.mid(prefix.size());
        if (rank > timed) {
            Require(Seconds(rest) == -1, "timed lines come first");
            continue;
        }
        qsizetype spaces = 0;
        while (spaces < rest.size() && rest[spaces] == u' ') ++spaces;
        rest = rest.mid(spaces);
        const __int128 seconds = Seconds(rest);
        Require(seconds != -1, "timed lines come first");
        Require(spaces + rest.indexOf(u':') + 3 == timeWidth, "times end in one column");
        if (seconds == -2) {
            hugeSeen = true;
            continue;
        }
        Require(!hugeSeen, "huge times come after the others");
        Require(seconds >= previous, "fastest first");
        previous = seconds;
    }
    return 0;
}
