/*
 * Fills a list that keeps its cells between refills. A refill deactivates them all, adds those
 * that are lacking, then visits each in order, at once or in timed steps. Each clear raises
 * clearCount_, and a fill ends when that differs from the number it began with.
 */
#include "ui/lists/content_item_grid.h"

namespace tarn::ReuseContent {
namespace {

constexpr std::string_view kStepFill = "StepRefreshGrid";
// One cell for each entry, every one an instance of the template.
constexpr int kMostCells = 10'000;

}  // namespace

void ContentItemGrid::OnFieldsLoaded() {
    CheckCount();
}

void ContentItemGrid::CheckCount() const {
    if (itemCount > kMostCells) throw Error("itemCount: {} is more than {}", itemCount, kMostCells);
}

void ContentItemGrid::RefreashGrid(bool is_step) {
    ClearGrid();
    if (!itemPrefab) return;
    try {
        // The count is a public field that may have changed since loading, so it is checked before
        // any cell is made: 10,000 passes, 10,001 throws.
        CheckCount();
    } catch (const Error& error) {
        throw Error("{}: {}", Path(), error.what());
    }
    if (!parent) parent = GetTransform();
    while (m_listItem.Count() < itemCount) {
        m_listItem.Add(*itemPrefab, *parent).transform->Owner().SetActive(false);
    }

    if (is_step) {
        if (Owner().IsActive()) StartTask(StepRefreshGrid(), kStepFill);
        return;
    }
    for (int i = 0, fill = clearCount_; IsAlive() && fill == clearCount_ && i < m_listItem.Count(); ++i) {
        Visit(i);
    }
}

void ContentItemGrid::ClearGrid() {
    ++clearCount_;
    for (const Cell& cell : m_listItem.From(INT32_MIN)) cell.transform->Owner().SetActive(false);
    StopTasks(kStepFill);
}

void ContentItemGrid::Visit(int index) {
    // A copy, since OnItemShow may refill the list and so move the stored cells.
    const Cell cell = m_listItem.All()[index];
    cell.item->SetIndex(index);
    cell.item->data = data;
    cell.transform->Owner().SetActive(index < itemCount);
    // Comes last because the callback may destroy the list.
    if (index < itemCount) OnItemShow(cell.item);
}

Task ContentItemGrid::StepRefreshGrid() {
    for (int i = 0, fill = clearCount_; fill == clearCount_ && i < m_listItem.Count(); ++i) {
        Visit(i);
        // The third cell comes about 0.2 seconds after the first.
        co_await Seconds(0.1);
    }
}

}  // namespace tarn::ReuseContent
