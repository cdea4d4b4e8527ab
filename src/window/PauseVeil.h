#pragma once
// What covers the board while the player has paused: an opaque panel over every cell with
// "Pause" across it, so nothing of the grid can be read (or copied out of a screenshot) while
// the clock stands still. A click on it asks to go on.
#include <QString>
#include <QWidget>

namespace sv {

class PauseVeil : public QWidget {
    Q_OBJECT
public:
    explicit PauseVeil(QWidget* window);

    // Covers the board of blocks of `blockSize` and says `text`.
    void Cover(int blockSize, const QString& text);
    const QString& Text() const { return text_; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString text_;
};

} // namespace sv
