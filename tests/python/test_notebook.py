"""docs/notebooks/area-summation.ipynb runs from start to end on the module, so it cannot rot."""

import pathlib

import nbclient
import nbformat

NOTEBOOK = pathlib.Path(__file__).parents[2] / "docs" / "notebooks" / "area-summation.ipynb"


def test_the_area_summation_notebook_runs(tmp_path):
    notebook = nbformat.read(NOTEBOOK, as_version=4)
    # Run in a folder of its own: the figure it saves stays out of the source tree.
    nbclient.NotebookClient(notebook, timeout=600, kernel_name="python3",
                            resources={"metadata": {"path": str(tmp_path)}}).execute()
    assert (tmp_path / "area-summation.png").stat().st_size > 0
