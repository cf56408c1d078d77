#pragma once

namespace tiko {

// One callable made of several lambdas, for std::visit over a variant such as
// a question's body: a visit with a case missing does not compile.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// Spelled out for compilers without C++20's aggregate deduction (clang 14).
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

} // namespace tiko
