/*
 * Every copy of an ImageList shares one vector, so changes made through one copy are seen by all.
 * Public indexes run from 1, and Checked turns them into vector positions.
 */
#include "tasknook/ImageList.h"

#include <stdexcept>

namespace tasknook {

ImageList::ImageList() : images_(std::make_shared<std::vector<ListImage>>()) {}

int ImageList::Add(const QIcon& icon, const QString& key) {
    // The new picture goes last, so its 1-based index equals the new count: the first Add returns
    // 1.
    images_->push_back({key, icon});
    return Count();
}

int ImageList::Count() const {
    return static_cast<int>(images_->size());
}

std::size_t ImageList::Checked(int index) const {
    // For a list of three, index 3 becomes position 2; index 0 and index 4 both throw.
    if (index < 1 || index > Count())
        throw std::out_of_range("ImageList: no picture at index " + std::to_string(index));
    return static_cast<std::size_t>(index - 1);
}

QString ImageList::Key(int index) const {
    return (*images_)[Checked(index)].key;
}

int ImageList::KeyIndex(const QString& caption) const {
    for (int i = 1; i <= Count(); ++i) {
        const QString& key = (*images_)[static_cast<std::size_t>(i - 1)].key;
        // A picture without a key belongs to no entry, not to every entry without a caption.
        if (!key.isEmpty() && key.compare(caption, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QIcon ImageList::Icon(int index) const {
    return (*images_)[Checked(index)].icon;
}

void ImageList::Remove(int index) {
    images_->erase(images_->begin() + static_cast<std::ptrdiff_t>(Checked(index)));
}

void ImageList::Clear() {
    images_->clear();
}

} // namespace tasknook
