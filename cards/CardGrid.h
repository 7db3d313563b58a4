#pragma once

#include <algorithm>
#include <vector>

// The grid every card picture shows: the numbers 1 to 30 in 5 columns of 6
// rows, running down the columns, each on the card's weight colour exactly
// when its binary form holds the card's weight. The pictures are drawn by
// this rule, and what a screen reader says of them is read from it too, so
// that the two cannot disagree.

constexpr int kGridColumns = 5;
constexpr int kGridRows = 6;

// The number in a column and row, both counted from 0.
constexpr int GridNumber(int column, int row)
{
    return kGridRows * column + row + 1;
}

constexpr bool OnWeightColour(int number, int weight)
{
    return (number & weight) != 0;
}

// The numbers of the grid that stand on the weight colour, or on the other
// one, in ascending order.
inline std::vector<int> NumbersOnColour(int weight, bool weightColour)
{
    std::vector<int> numbers;
    for (int column = 0; column < kGridColumns; ++column)
        for (int row = 0; row < kGridRows; ++row)
            if (OnWeightColour(GridNumber(column, row), weight) == weightColour)
                numbers.push_back(GridNumber(column, row));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}
