#pragma once

#include <algorithm>
#include <vector>

enum class TimeOrder { OldestFirst, NewestFirst };

// Rows of the store (each with an id) in time order, whatever order they were read in; rows of the
// same time in the order they were written, which their ids follow.
template <typename Row, typename TimeOf>
std::vector<const Row*> InTimeOrder(const std::vector<Row>& rows, TimeOf timeOf, TimeOrder order)
{
    std::vector<const Row*> sorted;
    sorted.reserve(rows.size());
    for (const Row& row : rows)
        sorted.push_back(&row);
    std::sort(sorted.begin(), sorted.end(), [&](const Row* a, const Row* b) {
        const auto ta = timeOf(*a);
        const auto tb = timeOf(*b);
        const bool earlier = ta != tb ? ta < tb : a->id < b->id;
        const bool later = ta != tb ? tb < ta : b->id < a->id;
        return order == TimeOrder::OldestFirst ? earlier : later;
    });
    return sorted;
}
