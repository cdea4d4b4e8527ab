#pragma once
// The items the library is drawing, each under the decimal text of its item data.
#include <memory>
#include <vector>

#include <QString>

#include "tasknook/CMyItemData.h"
#include "tasknook/Export.h"

namespace tasknook {

class TASKNOOK_EXPORT CMyItemDatas {
public:
    CMyItemDatas();
    ~CMyItemDatas();
    CMyItemDatas(const CMyItemDatas&) = delete;
    CMyItemDatas& operator=(const CMyItemDatas&) = delete;

    // A new item with the three values, stored under `sKey` when it is not empty. A key that
    // is already taken throws std::invalid_argument. The item lives until it is removed.
    CMyItemData* Add(const QString& sMenuText, qint32 fType, qint16 iButton,
                     const QString& sKey = {});
    // The item at a 1-based position, or under a key; null when there is none.
    CMyItemData* Item(int index) const;
    CMyItemData* Item(const QString& key) const;
    int Count() const;
    // Removing what is not there does nothing.
    void Remove(int index);
    void Remove(const QString& key);

private:
    struct Entry {
        QString key;
        std::unique_ptr<CMyItemData> data;
    };
    std::vector<Entry>::const_iterator Find(const QString& key) const;
    std::vector<Entry> items_;
};

} // namespace tasknook
