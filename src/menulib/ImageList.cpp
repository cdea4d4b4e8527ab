#include "tasknook/ImageList.h"

#include <stdexcept>

namespace tasknook {

ImageList::ImageList() : images_(std::make_shared<std::vector<ListImage>>()) {}

int ImageList::Add(const QIcon& icon, const QString& key) {
    images_->push_back({key, icon});
    return Count();
}

int ImageList::Count() const {
    return static_cast<int>(images_->size());
}

std::size_t ImageList::Checked(int index) const {
    if (index < 1 || index > Count())
        throw std::out_of_range("ImageList: no picture at index " + std::to_string(index));
    return static_cast<std::size_t>(index - 1);
}

QString ImageList::Key(int index) const {
    return (*images_)[Checked(index)].key;
}

void ImageList::SetKey(int index, const QString& key) {
    (*images_)[Checked(index)].key = key;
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
