#pragma once
// A list of small pictures, each with a text key. The menus pair an entry with the picture
// whose key equals the entry's caption.
//
// An ImageList is a handle: copies share one list, so the menus see the keys and pictures the
// host changes after handing the list over, as they would with the host's own list.
#include <memory>
#include <vector>

#include <QIcon>
#include <QString>

#include "tasknook/Export.h"

namespace tasknook {

struct ListImage {
    QString key;
    QIcon icon;
};

class TASKNOOK_EXPORT ImageList {
public:
    ImageList();

    // Appends a picture and returns its index; indexes run from 1 to Count().
    int Add(const QIcon& icon, const QString& key = {});
    int Count() const;
    // These throw std::out_of_range for an index outside 1..Count(), as the host's list did:
    // a picture asked for by a stale index is an error, not a blank.
    QString Key(int index) const;
    QIcon Icon(int index) const;
    // The index of the first picture whose key equals `caption`, upper and lower case alike;
    // -1 when there is none. A picture without a key matches nothing. The menus and the host's
    // plain menus pair entries with pictures by this one rule.
    int KeyIndex(const QString& caption) const;
    void Remove(int index);
    void Clear();

    std::vector<ListImage>::const_iterator begin() const { return images_->begin(); }
    std::vector<ListImage>::const_iterator end() const { return images_->end(); }

private:
    std::size_t Checked(int index) const;
    std::shared_ptr<std::vector<ListImage>> images_;
};

} // namespace tasknook
