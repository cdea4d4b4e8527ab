/*
 * Keeps the library's per-item data in the order it was added, each entry owned through a unique
 * pointer and reached by a 1-based position or an optional text key. Non-empty keys are unique:
 * Add throws on a repeat, while unknown keys or out-of-range positions give null or do nothing.
 */
#include "tasknook/CMyItemDatas.h"

#include <algorithm>
#include <stdexcept>

namespace tasknook {

CMyItemDatas::CMyItemDatas() = default;
CMyItemDatas::~CMyItemDatas() = default;

// An empty key matches no entry, so keyless items are reachable only by position.
std::vector<CMyItemDatas::Entry>::const_iterator CMyItemDatas::Find(const QString& key) const {
    return std::find_if(items_.begin(), items_.end(),
                        [&](const Entry& e) { return !key.isEmpty() && e.key == key; });
}

// The returned pointer stays valid while its entry is kept, since vector growth moves only the
// owning pointers.
CMyItemData* CMyItemDatas::Add(const QString& sMenuText, qint32 fType, qint16 iButton,
                               const QString& sKey) {
    if (!sKey.isEmpty() && Find(sKey) != items_.end())
        throw std::invalid_argument("CMyItemDatas: key already in use: " + sKey.toStdString());
    auto data = std::make_unique<CMyItemData>();
    data->sMenuText = sMenuText;
    data->fType = fType;
    data->iButton = iButton;
    items_.push_back({sKey, std::move(data)});
    return items_.back().data.get();
}

CMyItemData* CMyItemDatas::Item(int index) const {
    if (index < 1 || index > Count()) return nullptr;
    // Position 1 is the first entry added; index 3 reads items_[2].
    return items_[static_cast<std::size_t>(index - 1)].data.get();
}

CMyItemData* CMyItemDatas::Item(const QString& key) const {
    const auto it = Find(key);
    return it == items_.end() ? nullptr : it->data.get();
}

int CMyItemDatas::Count() const {
    return static_cast<int>(items_.size());
}

void CMyItemDatas::Remove(int index) {
    if (index < 1 || index > Count()) return;
    // Later entries shift down by one, so positions held across a removal no longer point at the
    // same item.
    items_.erase(items_.begin() + (index - 1));
}

void CMyItemDatas::Remove(const QString& key) {
    const auto it = Find(key);
    if (it != items_.end()) items_.erase(it);
}

} // namespace tasknook
