/*
 * Lays the rendered layers of one art file out on pages, writes the pages as PNG files and
 * describes where each sprite lies. An atlas arranges all its layers while it is constructed;
 * afterwards it only paints pages and looks up cells. Layers are known by their address, so the
 * pictures must stay where they are until the last description is written. Textures come first in
 * the result, then the sprites that name them.
 */
#include "packer/art/atlas.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <fmt/core.h>

#include "engine/scene/fields.h"

using namespace engine;
using Size = glm::ivec2;

namespace packer {
namespace {

/// Cells start at multiples of this, so that no pixel of any mipmap belongs to two of them.
constexpr int kCellGrid = 2 * kGutter;
/// A page grows beyond this only for a picture that does.
constexpr int kUsualPage = 2048;

/// Where a layer lies: the top left of its cell, which includes the gutter.
struct Cell {
    std::size_t page = 0;
    Size corner, size;
};

// Rounds up to a multiple of the grid: on a grid of 8, 9 would become 16 and 8 would stay 8.
int OnGrid(int length) { return (length + kCellGrid - 1) / kCellGrid * kCellGrid; }

/// Rows of cells, the tallest first.
class Atlas {
public:
    Atlas(std::vector<const Layer*> layers, std::string path) : _path(std::move(path)) {
        // A lone picture with sharp edges is its page, and can be used as a plain texture.
        if (layers.size() == 1 && layers.front()->bleeds) _gutter = 0;
        // With the tallest first, the first cell of a row sets its height and Arrange need not
        // look ahead. The sort is stable, so pictures of one height keep their order and the same
        // input gives the same page.
        std::stable_sort(layers.begin(), layers.end(),
                         [](const Layer* a, const Layer* b) { return a->pixels.height > b->pixels.height; });
        // RowWidth tries widths by arranging the layers again and again, so the best width has to
        // be laid out once more at the end.
        Arrange(layers, RowWidth(layers));
    }

    std::vector<Resource> WritePages(const std::string& outFolder) const {
        std::vector<Resource> textures;
        for (std::size_t page = 0; page < _pages.size(); ++page) {
            const std::string file = fmt::format("{}/{}.png", kPageFolder, PagePath(page));
            Texture::WriteFiles(outFolder + "/" + file, Paint(page));
            textures.push_back(
                {PagePath(page), "texture", file, Data::Map({{"width", _pages[page].x}, {"height", _pages[page].y}})});
        }
        return textures;
    }

    Data Describe(const Layer& layer) const {
        // Finds the cell by address; a copy of a layer would not be found and `at` would throw.
        const Cell& cell = _cells.at(&layer);
        // Leaves the gutter out: the area covers just the picture's own pixels.
        const Rect area = Rect::FromSize(cell.corner + _gutter, Size(layer.pixels.width, layer.pixels.height));
        return Data::Map(
            {{"texture", PagePath(cell.page)}, {"area", WriteValue(area)}, {"bounds", WriteValue(layer.bounds)}});
    }

private:
    // Without a gutter the grid is skipped too, so a lone picture of 80 by 60 gets a page of 80 by
    // 60.
    Size CellSize(const Layer& layer) const {
        const Size size = Size(layer.pixels.width, layer.pixels.height) + 2 * _gutter;
        return _gutter == 0 ? size : Size(OnGrid(size.x), OnGrid(size.y));
    }

    /// The rows that leave the fewest pages, then the fewest pixels, as every pixel is unpacked and handed to the
    /// graphics device when a scene shows the page; then the squarest pages, as they are easier to look at.
    int RowWidth(const std::vector<const Layer*>& layers) {
        int widest = 0;
        for (const Layer* layer : layers) widest = std::max(widest, CellSize(*layer).x);
        // Each call overwrites the pages and cells with its trial. The tuple compares from left to
        // right, so a smaller area counts only between equal numbers of pages.
        const auto cost = [&](int rowWidth) {
            Arrange(layers, rowWidth);
            double area = 0;
            int longestSide = 0;
            for (const Size& page : _pages) {
                area += double(page.x) * page.y;
                longestSide = std::max({longestSide, page.x, page.y});
            }
            return std::tuple(_pages.size(), area, longestSide);
        };
        int best = widest;
        auto leastCost = cost(best);
        // A row narrower than the widest cell could not hold it. If that cell exceeds the usual
        // page, the loop does not run and its width stands. Only a lower cost replaces the best,
        // so the narrowest wins a tie: five equal squares end up in a column, not a row.
        for (int rowWidth = widest + kCellGrid; rowWidth <= kUsualPage; rowWidth += kCellGrid)
            if (const auto each = cost(rowWidth); each < leastCost)
                std::tie(best, leastCost) = std::tuple(rowWidth, each);
        return best;
    }

    void Arrange(const std::vector<const Layer*>& layers, int rowWidth) {
        Size next(0);
        _pages.assign(1, Size(0));
        _cells.clear();
        for (const Layer* layer : layers) {
            const Size size = CellSize(*layer);
            // The current height of the page is the bottom of the last row, since no cell in it is
            // taller than its first.
            if (next.x + size.x > rowWidth) next = {0, _pages.back().y};
            // Only a row below the first may spill, so a picture taller than the usual page stays
            // at the top and the page grows. With ten tiles of 601 pixels, three to a row, the
            // fourth row would end beyond 2048, so the tenth tile starts page two.
            if (next.y > 0 && next.y + size.y > kUsualPage) next = _pages.emplace_back(0);
            _cells[layer] = {_pages.size() - 1, next, size};
            _pages.back() = glm::max(_pages.back(), next + size);
            next.x += size.x;
        }
    }

    Bitmap Paint(std::size_t page) const {
        Bitmap bitmap(_pages[page].x, _pages[page].y);
        // The map runs in the order of addresses, which does not matter as cells never overlap.
        for (const auto& [layer, cell] : _cells) {
            if (cell.page != page) continue;
            // A layer that bleeds is pasted over its whole cell, gutter and padding included; any
            // other leaves the border around it untouched.
            if (layer->bleeds)
                bitmap.Paste(layer->pixels.Part(-_gutter, -_gutter, cell.size.x, cell.size.y), cell.corner.x,
                             cell.corner.y);
            else
                bitmap.Paste(layer->pixels, cell.corner.x + _gutter, cell.corner.y + _gutter);
        }
        return bitmap;
    }

    // The first page takes the plain path and the second ends in ".2", as the index starts at 0.
    std::string PagePath(std::size_t page) const { return page == 0 ? _path : fmt::format("{}.{}", _path, page + 1); }

    std::string _path;
    int _gutter = kGutter;
    std::vector<Size> _pages;
    // The keys are borrowed, not owned.
    std::map<const Layer*, Cell> _cells;
};

// Optional entries are written only where they apply. The border goes out as left, bottom, right,
// top, the order that data-border has in the drawing.
Data Describe(const Picture& picture, const Atlas& atlas) {
    Data sprite = atlas.Describe(picture.whole);
    if (picture.gloss) {
        Data gloss = atlas.Describe(*picture.gloss);
        if (!picture.glossOutline.empty()) gloss.Append("outline", WriteValue(picture.glossOutline));
        sprite.Append("gloss", std::move(gloss));
    }
    if (!picture.outline.empty()) sprite.Append("outline", WriteValue(picture.outline));
    if (picture.whole.pixels.IsOpaque()) sprite.Append("opaque", true);
    if (const auto& border = picture.border)
        sprite.Append("border", Data::List({border->left, border->bottom, border->right, border->top}));
    if (picture.tiles) sprite.Append("tiles", true);
    sprite.source = picture.source;
    return sprite;
}

} // namespace

std::vector<Resource> WriteAtlas(const std::vector<Picture>& pictures, const std::string& path,
                                 const std::string& outFolder) {
    std::vector<const Layer*> layers;
    for (const Picture& picture : pictures) {
        layers.push_back(&picture.whole);
        // Gloss is a layer of its own with its own cell, so a lone picture with gloss counts as
        // two layers and keeps its gutter.
        if (picture.gloss) layers.push_back(&*picture.gloss);
    }
    const Atlas atlas(layers, path);
    std::vector<Resource> resources = atlas.WritePages(outFolder);
    // A picture without a name stands for the whole file and takes its path, which it then shares
    // with the first page; the type tells the two apart.
    for (const Picture& picture : pictures)
        resources.push_back(
            {picture.name.empty() ? path : path + "/" + picture.name, "sprite", "", Describe(picture, atlas)});
    return resources;
}

} // namespace packer
