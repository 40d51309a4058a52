# The chip-vendor flashing loads the stand-in library by its path.
add_dependencies(tst_firmwarechipupgrade quorin_chipupgrade_stub)
# Its functions run in two groups beside each other, as one run of them all, mostly
# waits for emulated keyboards, took minutes under the sanitizers on a busy machine:
# updates cut and finished later, and the rest.
tavrix_test_groups(tst_firmwarechipupgrade
  GROUPS
    records "cutUpdateIsOfferedAfterRestart updateWithoutItsRecordDoesNotStart recordFollowsItsKeyboard \
keyboardNotKnownToBeRecordedIsNamed openWindowFollowsUpdateMode"
  OTHERS others
  COST 100
  ENVIRONMENT "TAVRIX_CHIPSTUB=$<TARGET_FILE:quorin_chipupgrade_stub>")
