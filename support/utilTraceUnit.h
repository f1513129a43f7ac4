// Included before each source of a combined (unity) compile. Each source
// declares its trace module name at file scope; numbering the sources gives
// each its own name, so that several can share one translation unit.
#if !defined(VYR_TRACE_UNIT)
#define VYR_TRACE_UNIT 0
// The ## operator joins its operands as they are spelled, without expanding them. Used directly it
// would produce vyrTraceModuleNameVYR_TRACE_UNIT for every source, so the macro below is needed to
// pass in the number.
#define VYR_TRACE_UNIT_CAT2(a, b) a##b
// Expands its arguments before handing them on, which turns VYR_TRACE_UNIT into its current
// number. In unit 3 the result is vyrTraceModuleName3.
#define VYR_TRACE_UNIT_CAT(a, b) VYR_TRACE_UNIT_CAT2(a, b)
// Defined only on the first inclusion, yet it gives each source a different name, because the body
// is expanded at each use with the number valid there. The macro's own name inside its body is not
// expanded again, so this does not recurse. The number must not change between a source's
// VYR_TRACE_MODULE and its last VYR_TRACE.
#define vyrTraceModuleName VYR_TRACE_UNIT_CAT(vyrTraceModuleName, VYR_TRACE_UNIT)
// The level needs a number as well: all unnamed namespaces at file scope in one translation unit
// are the same namespace, so a second constant of this name would be a redefinition.
#define vyrTraceModuleLevel VYR_TRACE_UNIT_CAT(vyrTraceModuleLevel, VYR_TRACE_UNIT)
#elif VYR_TRACE_UNIT == 0
#undef VYR_TRACE_UNIT
// The second inclusion arrives here. Only one branch of the chain is taken per inclusion, so the
// number moves by exactly one step; an include guard would stop it at 0. The #undef has to come
// first, since a macro may not be redefined with a different body.
#define VYR_TRACE_UNIT 1
#elif VYR_TRACE_UNIT == 1
#undef VYR_TRACE_UNIT
// The numbers are written out because #define stores text and does no arithmetic: VYR_TRACE_UNIT +
// 1 would remain an expression naming itself, and ## needs a single token to paste.
#define VYR_TRACE_UNIT 2
#elif VYR_TRACE_UNIT == 2
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 3
#elif VYR_TRACE_UNIT == 3
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 4
#elif VYR_TRACE_UNIT == 4
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 5
#elif VYR_TRACE_UNIT == 5
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 6
#elif VYR_TRACE_UNIT == 6
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 7
#elif VYR_TRACE_UNIT == 7
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 8
#elif VYR_TRACE_UNIT == 8
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 9
#elif VYR_TRACE_UNIT == 9
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 10
#elif VYR_TRACE_UNIT == 10
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 11
#elif VYR_TRACE_UNIT == 11
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 12
#elif VYR_TRACE_UNIT == 12
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 13
#elif VYR_TRACE_UNIT == 13
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 14
#elif VYR_TRACE_UNIT == 14
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 15
#elif VYR_TRACE_UNIT == 15
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 16
#elif VYR_TRACE_UNIT == 16
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 17
#elif VYR_TRACE_UNIT == 17
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 18
#elif VYR_TRACE_UNIT == 18
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 19
#elif VYR_TRACE_UNIT == 19
#undef VYR_TRACE_UNIT
// Each branch tests the number that the branch before it sets. If one were left out, the inclusion
// after that number would match nothing and end in the #error.
#define VYR_TRACE_UNIT 20
#elif VYR_TRACE_UNIT == 20
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 21
#elif VYR_TRACE_UNIT == 21
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 22
#elif VYR_TRACE_UNIT == 22
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 23
#elif VYR_TRACE_UNIT == 23
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 24
#elif VYR_TRACE_UNIT == 24
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 25
#elif VYR_TRACE_UNIT == 25
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 26
#elif VYR_TRACE_UNIT == 26
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 27
#elif VYR_TRACE_UNIT == 27
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 28
#elif VYR_TRACE_UNIT == 28
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 29
#elif VYR_TRACE_UNIT == 29
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 30
#elif VYR_TRACE_UNIT == 30
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 31
#elif VYR_TRACE_UNIT == 31
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 32
#elif VYR_TRACE_UNIT == 32
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 33
#elif VYR_TRACE_UNIT == 33
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 34
#elif VYR_TRACE_UNIT == 34
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 35
#elif VYR_TRACE_UNIT == 35
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 36
#elif VYR_TRACE_UNIT == 36
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 37
#elif VYR_TRACE_UNIT == 37
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 38
#elif VYR_TRACE_UNIT == 38
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 39
#elif VYR_TRACE_UNIT == 39
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 40
#elif VYR_TRACE_UNIT == 40
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 41
#elif VYR_TRACE_UNIT == 41
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 42
#elif VYR_TRACE_UNIT == 42
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 43
#elif VYR_TRACE_UNIT == 43
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 44
#elif VYR_TRACE_UNIT == 44
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 45
#elif VYR_TRACE_UNIT == 45
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 46
#elif VYR_TRACE_UNIT == 46
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 47
#elif VYR_TRACE_UNIT == 47
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 48
#elif VYR_TRACE_UNIT == 48
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 49
#elif VYR_TRACE_UNIT == 49
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 50
#elif VYR_TRACE_UNIT == 50
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 51
#elif VYR_TRACE_UNIT == 51
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 52
#elif VYR_TRACE_UNIT == 52
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 53
#elif VYR_TRACE_UNIT == 53
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 54
#elif VYR_TRACE_UNIT == 54
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 55
#elif VYR_TRACE_UNIT == 55
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 56
#elif VYR_TRACE_UNIT == 56
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 57
#elif VYR_TRACE_UNIT == 57
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 58
#elif VYR_TRACE_UNIT == 58
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 59
#elif VYR_TRACE_UNIT == 59
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 60
#elif VYR_TRACE_UNIT == 60
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 61
#elif VYR_TRACE_UNIT == 61
#undef VYR_TRACE_UNIT
#define VYR_TRACE_UNIT 62
#elif VYR_TRACE_UNIT == 62
#undef VYR_TRACE_UNIT
// The last number: counting starts at 0, so 63 belongs to the 64th source, and one more inclusion
// reaches the #error. To allow more sources, continue the chain before the #else and adjust the
// limit in the message.
#define VYR_TRACE_UNIT 63
#else
#error "at most 64 sources in one combined compile"
#endif
