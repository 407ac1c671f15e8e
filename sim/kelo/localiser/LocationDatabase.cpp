/*
 * Reads and writes a location's database as four binary tables, with one pair of templates for
 * all. The overloads of `ToRow` and `FromRow` settle how many floats a value takes and in which
 * order, and `HeaderOf` derives the number of columns from them, so writer and reader agree.
 * `Read` adds the checks that need more than one table's format: a single origin, and one
 * distinctness for each point.
 */
#include "sim/kelo/localiser/LocationDatabase.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace Sim::Kelo {
namespace {

using Engine::Pose;
using Engine::Vec3;
using std::filesystem::path;

// Numbers are copied between memory and file as they are, which gives the file's byte order only
// on such a machine.
static_assert(std::endian::native == std::endian::little);

template <std::size_t Columns>
using Row = std::array<float, Columns>;

// Goes to disk as it lies in memory, so the order of the fields is part of the format. Three
// fields of four bytes leave no padding.
struct TableHeader {
    std::array<char, 4> signature{'K', 'D', 'B', '1'};
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;

    bool operator==(const TableHeader&) const = default;
};

// clang-format off
Row<1> ToRow(float number) { return {number}; }
Row<3> ToRow(const Vec3& point) { return {point.x, point.y, point.z}; }
// Names each part, so the file does not depend on how a quaternion lies in memory. `FromRow` must
// keep the same order.
Row<7> ToRow(const Pose& pose) { auto& [p, r] = pose; return {p.x, p.y, p.z, r.w, r.x, r.y, r.z}; }

float FromRow(const Row<1>& row) { return row[0]; }
Vec3 FromRow(const Row<3>& row) { return {row[0], row[1], row[2]}; }
Pose FromRow(const Row<7>& row) { return {{row[0], row[1], row[2]}, {row[3], row[4], row[5], row[6]}}; }
// clang-format on

template <class Value>
TableHeader HeaderOf(std::size_t rows) {
    return {.columns = std::tuple_size_v<decltype(ToRow(Value()))>, .rows = static_cast<std::uint32_t>(rows)};
}

[[noreturn]] void Fail(const path& file, const char* why) {
    throw std::runtime_error(file.string() + ' ' + why);
}

template <class Plain>
bool Get(std::istream& in, Plain& plain) {
    // A read that ends early also sets the fail bit, so a file cut short is noticed.
    return !in.read(reinterpret_cast<char*>(&plain), sizeof plain).fail();
}

template <class Plain>
void Put(std::ostream& out, const Plain& plain) {
    out.write(reinterpret_cast<const char*>(&plain), sizeof plain);
}

template <class Value>
std::vector<Value> ReadTable(const path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(file, "is missing");

    TableHeader header;
    // Compared with a header of its own row count, so the signature and the columns decide: a
    // table of points, with 3 columns, is not taken for poses, with 7.
    if (!Get(in, header) || header != HeaderOf<Value>(header.rows)) Fail(file, "is damaged");

    std::vector<Value> values;
    // Grows row by row instead of reserving what the header claims, so a wrong count fails at the
    // end of the file and not by asking for huge memory.
    for (auto row = ToRow(Value()); values.size() < header.rows; values.push_back(FromRow(row))) {
        if (!Get(in, row) || !std::ranges::all_of(row, [](float number) { return std::isfinite(number); })) {
            Fail(file, "is damaged");
        }
    }
    return values;
}

template <class Value>
void WriteTable(const path& file, const std::vector<Value>& values) {
    std::ofstream out(file, std::ios::binary);
    Put(out, HeaderOf<Value>(values.size()));
    for (const Value& value : values) Put(out, ToRow(value));
    // Stream errors stick, so this one check also covers a failed opening and every write before
    // it.
    if (!out.flush()) Fail(file, "cannot be written");
}

}  // namespace

LocationDatabase LocationDatabase::Read(const path& folder) {
    const auto origins = ReadTable<Pose>(folder / "data1");
    if (origins.size() != 1) Fail(folder / "data1", "is damaged");

    LocationDatabase database{origins.front(), ReadTable<Pose>(folder / "data2"), ReadTable<Vec3>(folder / "data3"),
                              ReadTable<float>(folder / "data4")};
    if (database.distinctness.size() != database.points.size()) Fail(folder / "data4", "is of another survey");
    return database;
}

void LocationDatabase::Write(const path& folder) const {
    create_directories(folder);
    WriteTable(folder / "data1", std::vector{origin});
    WriteTable(folder / "data2", cameras);
    WriteTable(folder / "data3", points);
    WriteTable(folder / "data4", distinctness);
}

}  // namespace Sim::Kelo
