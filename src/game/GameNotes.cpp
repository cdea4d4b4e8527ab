// The rules of the notes (pencil marks): the notes mode, a note toggled, the whole board's
// notes filled or cleared, and the cleaning that follows a placed symbol.
#include "game/Game.h"

namespace sv {

void Game::SetNotesMode(bool on) {
    if (on == notesMode_) return;
    notesMode_ = on;
    emit NotesModeChanged(notesMode_);
}

bool Game::ToggleNote(int index, char typed) {
    if (!TypingAllowed()) return false;
    const NoteMask bit = board_.NoteBit(board_.AcceptedKey(typed));
    if (bit == 0 || board_.IsLocked(index) || !board_.Text(index).empty()) return false;
    board_.SetNotes(index, board_.Notes(index) ^ bit);
    RecordStep();
    return true;
}

bool Game::FillNotes() {
    if (!TypingAllowed()) return false;
    for (int k = 1; k <= board_.CellCount(); ++k)
        if (!board_.IsLocked(k) && board_.Text(k).empty())
            board_.SetNotes(k, board_.CandidateNotes(k));
    return RecordStep();
}

bool Game::ClearNotes() {
    if (paused_) return false; // the veiled board stays as it is
    for (int k = 1; k <= board_.CellCount(); ++k) board_.SetNotes(k, 0);
    return RecordStep();
}

void Game::CleanNotesAround(int index) {
    const std::string& text = board_.Text(index);
    if (autoCleanNotes_ && board_.IsSymbol(text)) board_.StrikeNoteAround(index, text[0]);
}

} // namespace sv
