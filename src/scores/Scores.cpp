#include "scores/Scores.h"

#include <algorithm>
#include <limits>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <string>

#include "files/FileLocations.h"
#include "files/FileSystem.h"
#include "language/TextEncoding.h"
#include "language/TextLines.h"

namespace sv {

namespace {

bool AsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Length of the "m...m:ss" time at the start of the line, 0 when there is none.
qsizetype TimeLength(const QString& line) {
    qsizetype i = 0;
    while (i < line.size() && AsciiDigit(line[i])) ++i;
    if (i == 0 || i + 3 > line.size() || line[i] != u':') return 0;
    if (!AsciiDigit(line[i + 1]) || !AsciiDigit(line[i + 2])) return 0;
    return i + 3;
}

// A line's time as its number of seconds in decimal digits, worked out digit by digit so that
// a time of any size keeps its place: minutes past 59 count as before ("1:75" is 135 seconds),
// and minutes past what 64 bits hold are not taken for small numbers.
class ScoreTime {
public:
    ScoreTime() = default;
    ScoreTime(const QString& line, qsizetype length) {
        // seconds = minutes * 60 + ss, from the lowest digit up.
        int carry = line.mid(length - 2, 2).toInt();
        for (qsizetype i = length - 4; i >= 0; --i) {
            const int value = (line[i].unicode() - u'0') * 60 + carry;
            digits_.push_back(static_cast<char>('0' + value % 10));
            carry = value / 10;
        }
        for (; carry > 0; carry /= 10) digits_.push_back(static_cast<char>('0' + carry % 10));
        while (digits_.size() > 1 && digits_.back() == '0') digits_.pop_back();
        std::reverse(digits_.begin(), digits_.end());
    }
    // Fewer significant digits is less; equal counts compare digit by digit.
    int Compare(const ScoreTime& other) const {
        if (digits_.size() != other.digits_.size())
            return digits_.size() < other.digits_.size() ? -1 : 1;
        return digits_.compare(other.digits_);
    }

private:
    std::string digits_;
};

} // namespace

QString ScoreFolder(const QString& programDir) {
    const auto places = FileLocations::ForProgram(QFile::encodeName(programDir).toStdString());
    return QFile::decodeName(places.KeptFolder("score").c_str());
}

QString ScoreFilePath(const QString& folder, int level) {
    return QDir(folder).filePath(QStringLiteral("score_%1.txt").arg(level));
}

QString CleanPlayerName(const QString& name) {
    QString clean;
    clean.reserve(name.size());
    for (const QChar c : name) {
        const QChar::Category kind = c.category();
        if (kind != QChar::Other_Control && kind != QChar::Separator_Line &&
            kind != QChar::Separator_Paragraph)
            clean += c;
    }
    return clean;
}

bool SaveScore(const QString& folder, int level, const QString& timeText,
               const QString& playerName) {
    QDir().mkpath(folder);
    const QString path = ScoreFilePath(folder, level);
    // A pipe or a device by that name is not ours to write into (nor to wait on).
    const FileStatus kind = CheckRegularFile(QFile::encodeName(path).toStdString()).status;
    if (kind != FileStatus::Ok && kind != FileStatus::Missing) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    QByteArray line = (timeText + '#' + CleanPlayerName(playerName).trimmed() + "\r\n").toUtf8();
    const qint64 size = file.size();
    if (size > 0) {
        file.seek(size - 1);
        const QByteArray last = file.read(1);
        if (last != "\n" && last != "\r") line.prepend("\r\n");
    }
    file.seek(size);
    return file.write(line) == line.size();
}

qint64 ScoreLineSeconds(const QString& line) {
    const qsizetype n = TimeLength(line);
    if (n == 0) return -1;
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
    bool ok = false;
    const qint64 minutes = line.left(n - 3).toLongLong(&ok);
    const qint64 seconds = line.mid(n - 2, 2).toInt();
    if (!ok || minutes > (kLargest - seconds) / 60) return kLargest;
    return minutes * 60 + seconds;
}

QStringList SortScoreLines(QStringList lines) {
    lines.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
    struct Keyed {
        bool timed;
        ScoreTime time;
        QString rest;
        const QString* line;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(lines.size());
    for (const QString& l : lines) {
        const qsizetype n = TimeLength(l);
        if (n == 0)
            keyed.push_back({false, {}, l, &l});
        else
            keyed.push_back({true, ScoreTime(l, n), l.mid(n), &l});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.timed != b.timed) return a.timed; // lines without a time go last
        if (const int c = a.time.Compare(b.time); c != 0) return c < 0;
        return a.rest.compare(b.rest, Qt::CaseInsensitive) < 0;
    });
    QStringList out;
    out.reserve(lines.size());
    for (const Keyed& k : keyed) out << *k.line;
    return out;
}

QString ListScores(std::string_view fileBytes) {
    // Decoded as a whole before splitting, so the last line's last character is decoded like
    // every other, line end or not.
    const std::string text = DecodeUtf8OrWindows1252(std::string(fileBytes));
    QStringList lines;
    for (const std::string_view line : SplitLineTexts(text)) {
        // Each line as it is: a byte-order mark inside the file is a character like any other,
        // not the start of a new file to skip.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        lines << utf8(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
    }
    const QStringList sorted = SortScoreLines(lines);
    // The columns stay aligned past 99 minutes and past rank 99: shorter times are padded on
    // the left to the longest one, and ranks to the widest rank. Up to 99 of each this is
    // exactly "1)  03:41", "10) 03:41".
    qsizetype timeWidth = 0;
    for (const QString& line : sorted) timeWidth = std::max(timeWidth, TimeLength(line));
    const qsizetype rankWidth = std::max<qsizetype>(4, QString::number(sorted.size()).size() + 2);
    QString listed;
    int rank = 0;
    for (QString line : sorted) {
        ++rank;
        if (const qsizetype time = TimeLength(line); time > 0)
            line.prepend(QString(timeWidth - time, u' '));
        line.replace('#', QStringLiteral("       "));
        listed += (QString::number(rank) + ')').leftJustified(rankWidth) + line + "\r\n";
    }
    return listed;
}

QString LireScore(const QString& folder, int level) {
    const FileRead read =
        ReadRegularFile(QFile::encodeName(ScoreFilePath(folder, level)).toStdString());
    if (!read.ok()) return QString();
    return ListScores(read.content);
}

} // namespace sv
