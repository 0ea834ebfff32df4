"""The package's type stub, as installed beside the module: valid Python, and the same functions
with the same keywords as the module itself, so that an editor's completion tells the truth."""

import ast
import inspect
import pathlib

import tessaly


def stub_tree():
    stub = pathlib.Path(tessaly.__file__).with_suffix(".pyi")
    # A stub that is no Python raises SyntaxError here, naming its line.
    return ast.parse(stub.read_text(encoding="utf-8"), filename=str(stub))


def stub_functions(tree):
    return {node.name: [a.arg for a in node.args.args + node.args.kwonlyargs]
            for node in tree.body if isinstance(node, ast.FunctionDef)}


def keywords_of(function):
    """A function's parameter names: from its signature where Python has one, otherwise from the
    first line of the docstring pybind11 writes, "name(a: type, b: type = default) -> result"."""
    try:
        return list(inspect.signature(function).parameters)
    except ValueError:
        line = function.__doc__.splitlines()[0]
        inside = line[line.index("(") + 1:line.rindex(") ->")]
        names, depth, start = [], 0, 0
        for position, character in enumerate(inside + ","):
            if character in "([{":
                depth += 1
            elif character in ")]}":
                depth -= 1
            elif character == "," and depth == 0:
                names.append(inside[start:position].split(":")[0].strip())
                start = position + 1
        return [name for name in names if name]


def test_the_stub_parses_and_declares_every_public_function_with_its_keywords():
    declared = stub_functions(stub_tree())
    public = {name: getattr(tessaly, name) for name in tessaly.__all__
              if callable(getattr(tessaly, name)) and not inspect.isclass(getattr(tessaly, name))}
    assert sorted(declared) == sorted(public)
    for name, function in public.items():
        assert declared[name] == keywords_of(function), name


def test_the_stub_declares_the_modules_public_values_and_classes():
    tree = stub_tree()
    annotated = {node.target.id for node in tree.body if isinstance(node, ast.AnnAssign)}
    classes = {node.name for node in tree.body if isinstance(node, ast.ClassDef)}
    assert {"__version__", "default_metrics_window"} <= annotated
    assert {name for name in tessaly.__all__ if inspect.isclass(getattr(tessaly, name))} <= classes


def test_version_is_the_batch_tools(batch):
    assert batch("--version").split()[-1] == tessaly.__version__
