-- A scenario that raises an error after a wait must fail the run.
drive.wait(0.1)
error("the scenario found a fault")
